#pragma once

#include "toolkit/html/TRECTextFolderCorpus.h"

namespace vandrel {

/// The longest URL of a reference, with its terminator.
inline constexpr std::size_t kMaximumURLLength = 1024;

/// What a list of results shows of one document. Each text is made when it is first asked for, and
/// lives as long as the reference.
class TRECTextFolderReference : public QXObject {
public:
    enum class Tag { None, Html, Head, Title, Body, Meta, Other };

    /// The document and the corpus must outlive the reference. Raises when the prefix is empty.
    TRECTextFolderReference(const TRECTextFolderDoc& document, const TRECTextFolderCorpus& corpus,
                            std::string_view urlPrefix);

    const TRECTextFolderDoc& GetDocument() const { return document; }

    /// The prefix, the document's path, and its anchor as the fragment. Raises when that is longer
    /// than kMaximumURLLength allows, or when the path would lead out of the prefix.
    virtual std::string_view GetURL();
    /// The title in the page itself, else the stored one.
    std::string_view GetTitle();
    /// An `a` element with the URL and the stored title.
    std::string_view GetLink();

    /// At most 80 bytes of the page's title, when plain markup leads to it. Raises when the page
    /// is not there.
    std::optional<QXString> ExtractTitleFromDocument() const;

    /// The URL path for a relative path; it begins with "/" unless that begins with ":". Nothing
    /// when it is longer than `room`.
    static std::optional<QXString> TelluraPathToURLPath(std::string_view path, std::size_t room);
    /// Percent-escapes `path`. Nothing when that makes it longer than `room`.
    static std::optional<QXString> EscapeTelluraCharacters(std::string_view path, std::size_t room);

    static Tag LookupTag(std::string_view name);

private:
    QXString MakeURL() const;
    QXString MakeLink();

    const TRECTextFolderDoc& document;
    const TRECTextFolderCorpus& corpus;
    QXString urlPrefix;
    std::optional<QXString> url;
    std::optional<QXString> title;
    std::optional<QXString> link;
};

} // namespace vandrel
