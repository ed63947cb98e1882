/*
 * Makes the URL, title and link that a list of results shows for one document. Each is built at
 * the first request and then kept. The URL joins the prefix, the escaped path and the anchor, and
 * the link puts that URL around the stored title. For the title, the parser runs through the
 * page's opening tags, and the stored title stands in when it finds none.
 */
#include "toolkit/html/TRECTextFolderReference.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/html/HTMLParser.h"

#include <algorithm>
#include <array>

namespace vandrel {
namespace {

using Kind = HTMLToken::Kind;
using Tag = TRECTextFolderReference::Tag;

constexpr std::size_t kMaximumTitleLength = 80;

/// Which bytes stand for themselves in a URL path.
constexpr std::array<bool, 256> SetUpLegalPathLookup() {
    std::array<bool, 256> legal{};
    for (int byte = 0; byte < 0x80; ++byte)
        legal[byte] = IsAsciiLetterOrDigit(byte);
    // The slash and the percent sign are not listed, so inside a name they get escaped. The colon
    // must be legal, since TelluraPathToURLPath() looks for separators after escaping.
    for (const char mark : std::string_view(":@&=$-_.+!*'(),"))
        legal[static_cast<std::uint8_t>(mark)] = true;
    return legal;
}

/// Leaves "&" alone, since stored titles hold character references.
QXString WithoutMarkup(std::string_view text) {
    // The double quote is replaced because MakeLink() puts the URL in a quoted attribute.
    QXString escaped;
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return escaped;
}

/// Takes the tokens up to the first that matters, and tells whether that is <html>.
bool BeginsWithHtmlTag(HTMLParser& parser) {
    while (const std::unique_ptr<HTMLToken> token = parser.GetNextToken()) {
        const Kind kind = token->GetType();
        // White space and a doctype are passed over; anything else decides at once. The deciding
        // token is consumed, so SkipToTitle() goes on right after the html tag.
        if (kind != Kind::WhiteSpace && kind != Kind::Doctype)
            return kind == Kind::StartTag &&
                   TRECTextFolderReference::LookupTag(token->GetName()) == Tag::Html;
    }
    return false;
}

/// Takes the tokens up to <title>; false when the head ends first, or holds a tag not known here.
bool SkipToTitle(HTMLParser& parser) {
    while (const std::unique_ptr<HTMLToken> token = parser.GetNextToken()) {
        const bool starts = token->GetType() == Kind::StartTag;
        if (!starts && token->GetType() != Kind::EndTag)
            continue;
        const Tag tag = TRECTextFolderReference::LookupTag(token->GetName());
        if (tag == Tag::Title && starts)
            return true;
        // Text, meta tags and further html tags are passed over, but a tag outside the table, such
        // as script, ends the search.
        if (tag == Tag::Body || tag == Tag::Other || (tag == Tag::Head && !starts))
            return false;
    }
    return false;
}

} // namespace

TRECTextFolderReference::TRECTextFolderReference(const TRECTextFolderDoc& document,
                                                 const TRECTextFolderCorpus& corpus,
                                                 std::string_view urlPrefix)
    : document(document), corpus(corpus), urlPrefix(urlPrefix) {
    QXRequire(!urlPrefix.empty(), "Missing URL prefix!", 0);
}

std::string_view TRECTextFolderReference::GetURL() {
    if (!url) {
        url = MakeURL();
        // Only MakeURL() uses the prefix, and it does not run again once it has succeeded. If it
        // raises, the prefix is still there for another try.
        urlPrefix.clear();
    }
    return *url;
}

std::string_view TRECTextFolderReference::GetTitle() {
    if (!title)
        title = ExtractTitleFromDocument().value_or(document.GetName());
    return *title;
}

std::string_view TRECTextFolderReference::GetLink() {
    if (!link)
        link = MakeLink();
    return *link;
}

QXString TRECTextFolderReference::MakeURL() const {
    QXRequire(urlPrefix.size() < kMaximumURLLength, "urlPrefixLength is too large!", 0);
    // One byte is kept for the terminator: a prefix of 23 bytes leaves 1024 - 1 - 23 = 1000 for
    // path and anchor.
    const std::size_t room = kMaximumURLLength - 1 - urlPrefix.size();

    const QXString& anchor = document.GetSection().anchor;
    std::optional<QXString> path = TelluraPathToURLPath(document.FullRelativePath(), room);
    if (path && !anchor.empty())
        *path += '#' + anchor;
    // The path was held to the room before the anchor was added, so the sum is tested again. A
    // path too long by itself arrives here as nullopt and raises before it is dereferenced.
    QXRequire(path && path->size() <= room, "URL path got too long. Check your folder hierarchy!",
              0);
    QXRequire(HasValidNames(document.FullRelativePath()), "error resolving a relative path!",
              os::ErrorNumber(os::FileError::BadName));
    return urlPrefix + *path;
}

QXString TRECTextFolderReference::MakeLink() {
    return "<a href=\"" + WithoutMarkup(GetURL()) + "\">" + WithoutMarkup(document.GetName()) +
           "</a>";
}

std::optional<QXString> TRECTextFolderReference::ExtractTitleFromDocument() const {
    const os::Result<os::FileReader> page = os::FileReader::Open(corpus.GetDocSpec(document));
    if (!page)
        return std::nullopt;
    ByteStream stream(*page);
    HTMLParser parser(stream);
    if (!BeginsWithHtmlTag(parser) || !SkipToTitle(parser))
        return std::nullopt;
    const std::unique_ptr<HTMLToken> text = parser.GetNextToken();
    // For an empty title element the next token is not text, so there is no title.
    if (!text || text->GetType() != Kind::Text)
        return std::nullopt;
    return QXString(text->GetData().substr(0, kMaximumTitleLength));
}

std::optional<QXString> TRECTextFolderReference::TelluraPathToURLPath(std::string_view path,
                                                                      std::size_t room) {
    // A path "a:b" becomes ":a:b" and then "/a/b", while ":a:b" becomes "a:b" and then "a/b".
    const QXString rooted = path.starts_with(kPathSeparator) ? QXString(path.substr(1))
                                                             : kPathSeparator + QXString(path);
    // Escaping must come before the separators turn into slashes: a slash inside a name becomes
    // %2F and stays distinct from them.
    std::optional<QXString> escaped = EscapeTelluraCharacters(rooted, room);
    if (escaped)
        std::replace(escaped->begin(), escaped->end(), kPathSeparator, '/');
    return escaped;
}

std::optional<QXString> TRECTextFolderReference::EscapeTelluraCharacters(std::string_view path,
                                                                         std::size_t room) {
    static constexpr std::array<bool, 256> kLegal = SetUpLegalPathLookup();
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    QXString escaped;
    for (const char c : path) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Any other byte becomes a percent sign and two hex digits: a space, 0x20, has the halves
        // 2 and 0 and gives %20.
        if (kLegal[byte])
            escaped += c;
        else
            escaped += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    // The limit applies to the escaped length, so "a b" needs 5 bytes.
    if (escaped.size() > room)
        return std::nullopt;
    return escaped;
}

Tag TRECTextFolderReference::LookupTag(std::string_view name) {
    // In the order of Tag, which ends with Other.
    constexpr std::array<std::string_view, 6> kNames = {"",      "html", "head",
                                                        "title", "body", "meta"};
    // The name "title" is at index 3, which is Tag::Title; a name not found gives 6, which is
    // Tag::Other. The match is exact, case included.
    return static_cast<Tag>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
}

} // namespace vandrel
