#pragma once

#include "help/library/model/TOCEntry.h"

#include <optional>

namespace vandrel {

inline constexpr QLatin1String ORVEX_FONT_DEFAULT_VALUE("Lucida Grande,Helvetica,Arial");
inline constexpr QLatin1String ORVEX_SEARCH_RESULTS_FONT_DEFAULT_VALUE = ORVEX_FONT_DEFAULT_VALUE;
inline constexpr QLatin1String ORVEX_ICON_DEFAULT_VALUE("DefaultIcon");
inline constexpr QLatin1String ORVEX_ICON_TYPE_DEFAULT_VALUE("gif");

/// An installed help book: its path is the title page and its URL the start page. A setting that
/// was never given, or was given std::nullopt, reads as its default. Reading changes nothing, so
/// several threads may read one book.
class HelpBook final : public TOCEntry {
public:
    HelpBook() = default;
    /// A book whose knowledge-base product is the first word of its title.
    HelpBook(QString title, const QUrl& url);
    HelpBook(QString title, QUrl url, QString path);

    /// The URL, resolved against the title page when it is relative.
    QUrl startPageURL() const;

    /// The font list of the book's row in the Help Center.
    QString font() const;
    void setFont(std::optional<QString> font) { _font = std::move(font); }

    /// The font list of the book's search results.
    QString searchResultsFont() const;
    void setSearchResultsFont(std::optional<QString> font) { _searchResultsFont = std::move(font); }

    /// The book's icon, else the framework's; empty when that is missing too.
    QUrl icon() const;
    void setIcon(QUrl icon) { _icon = std::move(icon); }

    /// The URL template of knowledge-base searches, and the product and version that fill it.
    QString kbURLString() const;
    void setKBURLString(std::optional<QString> text) { _kbURLString = std::move(text); }
    QString kbProductString() const;
    void setKBProductString(std::optional<QString> text) { _kbProductString = std::move(text); }
    QString kbVersionString() const;
    void setKBVersionString(std::optional<QString> text) { _kbVersionString = std::move(text); }

    bool isEqualToHelpBook(const HelpBook& other) const { return isEqualToTOCEntry(other); }
    QString description() const override;

private:
    QString className() const override { return QStringLiteral("HelpBook"); }

    std::optional<QString> _font;
    std::optional<QString> _searchResultsFont;
    QUrl _icon;
    std::optional<QString> _kbProductString;
    std::optional<QString> _kbVersionString;
    std::optional<QString> _kbURLString;
};

} // namespace vandrel
