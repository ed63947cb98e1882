/*
 * Finds the book that holds a page and the encoding a book declares, asking the registry only when
 * its own two tables have no answer. The tables are filled on demand and not refreshed.
 */
#include "help/search/BookFinder.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/HTMLMIMETagMethods.h"
#include "platform/desktop/Files.h"

namespace vandrel {

namespace {

BookFinder::Book findBook(const QUrl& page) {
    const auto book = CacheController::sharedCacheController().getHelpBookContainingFileAtURL(page);
    if (!book)
        return {};
    return {book->title(), book->searchResultsFont(), book->icon()};
}

TextEncoding findEncoding(const QString& title) {
    const auto book = CacheController::sharedCacheController().getHelpBookWithTitle(title);
    const auto titlePage = book ? readHelpFile(book->path()) : std::nullopt;
    // A missing book, an unreadable title page and a page without a charset all end in the same
    // fallback.
    const auto declared = titlePage ? findEncodingFromCharsetTag(*titlePage) : std::nullopt;
    return declared.value_or(TextEncoding::Latin1);
}

} // namespace

BookFinder::Book BookFinder::bookHolding(const QUrl& page) {
    if (!page.isLocalFile())
        return findBook(page);
    QString folder = page.path();
    // Pages in one folder share an entry: "/Cats/a.html" and "/Cats/b.html" both use "/Cats". An
    // empty answer is remembered too.
    folder.truncate(folder.lastIndexOf(u'/'));
    auto known = _booksByFolder.find(folder);
    if (known == _booksByFolder.end())
        known = _booksByFolder.insert(folder, findBook(page));
    return *known;
}

TextEncoding BookFinder::encodingOfBook(const QString& title) {
    auto known = _encodingsByTitle.find(title);
    if (known == _encodingsByTitle.end())
        known = _encodingsByTitle.insert(title, findEncoding(title));
    return *known;
}

} // namespace vandrel
