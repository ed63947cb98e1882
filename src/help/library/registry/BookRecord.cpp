/*
 * A book is reduced to plain texts and a list of paths, and is built again from them. fromBook()
 * and toBook() convert between a live book and a record, fromDictionary() and toDictionary()
 * between a record and its stored form. An empty text stands for a missing value, but the list of
 * index files keeps missing and empty apart. fromBook() leaves that list missing, to be filled in
 * by the registry.
 */
#include "help/library/registry/BookRecord.h"

#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURL.h"
#include "help/library/util/BookPaths.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/URLText.h"

#include <array>

namespace vandrel {
namespace {

struct TextField {
    QLatin1String key;
    QString BookRecord::*member;
};

// Reading and writing both walk this table, so a text field added to BookRecord is stored only
// once it has a row here.
constexpr std::array kTextFields{
    TextField{HELP_BOOK_TITLE_KEY, &BookRecord::title},
    TextField{HELP_BOOK_PATH_KEY, &BookRecord::path},
    TextField{HELP_BOOK_URL_KEY, &BookRecord::startPage},
    TextField{HELP_BOOK_SEARCH_RESULTS_FONT_KEY, &BookRecord::searchResultsFont},
    TextField{HELP_BOOK_ICON_KEY, &BookRecord::iconPath},
    TextField{HELP_BOOK_KB_URL_KEY, &BookRecord::kbURL},
    TextField{HELP_BOOK_KB_PRODUCT_KEY, &BookRecord::kbProduct},
    TextField{HELP_BOOK_KB_VERSION_KEY, &BookRecord::kbVersion},
};

std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

BookRecord BookRecord::fromBook(const HelpBook& book) {
    const QUrl start = book.startPageURL();
    // For a file the decoded path is kept, without query or fragment; startPageURL() makes a file
    // URL of it again.
    const bool isFile = start.isLocalFile() || start.isRelative();
    return {.title = book.title(),
            .path = book.path(),
            .startPage = isFile ? start.path() : start.toString(QUrl::FullyEncoded),
            .searchResultsFont = book.searchResultsFont(),
            .iconPath = book.icon().path(),
            .kbURL = book.kbURLString(),
            .kbProduct = book.kbProductString(),
            .kbVersion = book.kbVersionString(),
            .indices = std::nullopt};
}

HelpBook BookRecord::toBook() const {
    // A start page is opened on the host's behalf, with no click on any link.
    const QUrl start = startPageURL();
    const bool runsScript =
        start.scheme() == "help" && helpURLOf(start).hasCommand(COMMAND_RUNSCRIPT);
    // A start page that would run a script gives way to the title page.
    HelpBook book(title, runsScript ? QUrl::fromLocalFile(path) : start, path);
    book.setSearchResultsFont(unlessEmpty(searchResultsFont));
    book.setIcon(QUrl::fromLocalFile(iconPath));
    book.setKBURLString(unlessEmpty(kbURL));
    book.setKBProductString(unlessEmpty(kbProduct));
    book.setKBVersionString(unlessEmpty(kbVersion));
    return book;
}

BookRecord BookRecord::fromDictionary(const QVariantMap& dictionary) {
    BookRecord record;
    for (const TextField& field : kTextFields)
        record.*field.member = asString(dictionary.value(field.key)).value_or(QString());
    record.indices = asStringList(dictionary.value(HELP_BOOK_INDICES_KEY));
    return record;
}

QVariantMap BookRecord::toDictionary() const {
    QVariantMap dictionary;
    for (const TextField& field : kTextFields) {
        if (const QString& text = this->*field.member; !text.isEmpty())
            dictionary.insert(field.key, text);
    }
    // A missing list writes no key, while an empty one is stored as an empty list.
    if (indices)
        dictionary.insert(HELP_BOOK_INDICES_KEY, QVariantList(indices->begin(), indices->end()));
    return dictionary;
}

QUrl BookRecord::startPageURL() const {
    // A text with a leading slash is not parsed, so a '#' or '%' in a file name stays part of the
    // path. What does not parse as an absolute URL is taken for a path too.
    const std::optional<QUrl> url = startPage.startsWith('/') ? std::nullopt : parseURL(startPage);
    return url && !url->isRelative() ? *url : QUrl::fromLocalFile(startPage);
}

QString BookRecord::titlePageFolder() const {
    return parentFolder(path);
}

} // namespace vandrel
