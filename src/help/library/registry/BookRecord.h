#pragma once

#include "help/library/model/HelpBook.h"

#include <QMap>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace vandrel {

inline constexpr QLatin1String HELP_BOOK_TITLE_KEY("HelpBookTitleKey");
inline constexpr QLatin1String HELP_BOOK_PATH_KEY("HelpBookPathKey");
inline constexpr QLatin1String HELP_BOOK_URL_KEY("HelpBookURLKey");
inline constexpr QLatin1String HELP_BOOK_SEARCH_RESULTS_FONT_KEY("HelpBookSearchResultsFontKey");
inline constexpr QLatin1String HELP_BOOK_ICON_KEY("HelpBookIconKey");
inline constexpr QLatin1String HELP_BOOK_KB_URL_KEY("HelpBookKBURLKey");
inline constexpr QLatin1String HELP_BOOK_KB_PRODUCT_KEY("HelpBookKBProductKey");
inline constexpr QLatin1String HELP_BOOK_KB_VERSION_KEY("HelpBookKBVersionKey");
inline constexpr QLatin1String HELP_BOOK_INDICES_KEY("HelpBookIndicesKey");

/// What the registry keeps of a book, in a run and between runs. An empty text is an absent value.
struct BookRecord {
    QString title;
    QString path;      ///< The title page.
    QString startPage; ///< A path, or the text of a URL that names no file.
    QString searchResultsFont;
    QString iconPath;
    QString kbURL;
    QString kbProduct;
    QString kbVersion;
    std::optional<QStringList> indices; ///< The paths of the index files.

    static BookRecord fromBook(const HelpBook& book);
    HelpBook toBook() const;

    /// The stored form, under the keys above. A value of the wrong type counts as absent.
    static BookRecord fromDictionary(const QVariantMap& dictionary);
    QVariantMap toDictionary() const;

    QUrl startPageURL() const;

    /// The folder of the title page: the files below it are the book's.
    QString titlePageFolder() const;

    bool operator==(const BookRecord&) const = default;
};

/// Records by title, in canonical decomposed form.
using BookRecords = QMap<QString, BookRecord>;

} // namespace vandrel
