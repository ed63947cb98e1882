// The registry's books: looking them up and entering them.

#include "help/library/registry/CacheControllerParts.h"

#include <QFile>

namespace vandrel {
namespace {

using Contents = BookRegistry::Contents;

// The table lookups report a miss as a null `record`, which becomes nullopt here. `tocType` may be
// null too. It is set to 0 only on a hit, so after a miss the caller's variable still has its old
// value.
std::optional<HelpBook> bookOf(const BookRecord* record, std::int32_t* tocType) {
    if (!record)
        return std::nullopt;
    if (tocType)
        *tocType = 0;
    return record->toBook();
}

} // namespace

// Answers for the shared registry and uses no `_parts` of an instance at hand.
QString CacheController::telluraHelpTitle() {
    return sharedCacheController()._parts->books.mainBookTitle();
}

// The second argument is ignored, so the variable it points to keeps its value, unlike in the
// lookup by path.
std::optional<HelpBook> CacheController::getHelpBookWithTitle(const QString& title,
                                                              std::int32_t* /*tocType*/) const {
    // The record pointer is used up within this one expression. Keeping it in a variable would
    // need a table that outlives it, as in recordForBookWithTitle().
    return bookOf(_parts->books.contents().books.withTitle(title), nullptr);
}

std::optional<HelpBook>
CacheController::getHelpBookContainingFileAtPath(const QString& path, std::int32_t* tocType) const {
    if (path.isEmpty())
        return std::nullopt;
    // The path may be that of a cached copy, so it is first mapped back to the local file it
    // stands for. An empty answer means there is no such mapping, and the path is then searched
    // for as given.
    const QUrl original = localURLForCachedURL(QUrl::fromLocalFile(path));
    return bookOf(
        _parts->books.contents().books.containing(original.isEmpty() ? path : original.path()),
        tocType);
}

std::optional<HelpBook>
CacheController::getHelpBookContainingFileAtURL(const QUrl& url, std::int32_t* tocType) const {
    // Only the path of the URL counts: host, query and fragment play no part. A URL without a path
    // finds no book.
    return getHelpBookContainingFileAtPath(url.path(), tocType);
}

// The path is taken from the book's URL, replacing whatever toBook() had set.
HelpBook CacheController::helpBookFromCacheDictionary(const BookRecord& record) {
    HelpBook book = record.toBook();
    book.setPath(book.url().path());
    return book;
}

std::optional<BookRecord> CacheController::recordForBookWithTitle(const QString& title) const {
    // The table is held in a local variable because `record` points into it. The result is a copy,
    // so it remains usable after the table is gone.
    const BookTable books = _parts->books.contents().books;
    const BookRecord* record = books.withTitle(title);
    return record ? std::optional(*record) : std::nullopt;
}

// An unknown title and a record without indices both give an empty list, so callers cannot tell
// the two apart.
QStringList CacheController::indicesForBookWithTitle(const QString& title) const {
    return recordForBookWithTitle(title).value_or(BookRecord()).indices.value_or(QStringList());
}

BookRecords CacheController::userBooks() const {
    return _parts->books.contents().books.records();
}

// Replaces the whole list instead of adding to it. The table is built anew from the records, while
// the indices, pages, date and update mark are not touched by the change.
void CacheController::setUserBooks(const BookRecords& books) {
    _parts->books.change([&](Contents& contents) { contents.books = BookTable(books); });
}

QStringList CacheController::userIndices() const {
    return _parts->books.contents().indices;
}

void CacheController::setUserIndices(const QStringList& paths) {
    _parts->books.change([&](Contents& contents) { contents.indices = paths; });
}

QStringList CacheController::userPaths() const {
    return _parts->books.contents().pages;
}

void CacheController::setUserPaths(const QStringList& paths) {
    _parts->books.change([&](Contents& contents) { contents.pages = paths; });
}

QDateTime CacheController::tocCacheModDate() const {
    return _parts->books.contents().date;
}

void CacheController::setTOCCacheModDate(const QDateTime& date) {
    _setTOCCacheModDate(date);
}

void CacheController::_setTOCCacheModDate(const QDateTime& date) {
    _parts->books.change([&](Contents& contents) { contents.date = date; });
}

bool CacheController::wasUpdated() const {
    return _parts->books.contents().wasUpdated;
}

void CacheController::setWasUpdated(bool updated) {
    _parts->books.change([&](Contents& contents) { contents.wasUpdated = updated; });
}

// Empties the help books as well as the user's contents. emptyUserCache() alone leaves the help
// books in place.
void CacheController::emptyCache() {
    setHelpBooks({});
    emptyUserCache();
}

void CacheController::emptyUserCache() {
    _parts->books.clear();
}

void CacheController::addHelpBookToCacheWithTOCType(const HelpBook& book, std::int32_t tocType) {
    _parts->books.enterBook(book, tocType);
}

void CacheController::addIndicesToUserBooks(const std::vector<HelpBook>& books) {
    _parts->books.enterBooksWithIndices(books);
}

// Without a cache file path there is no file to remove, and the books are replaced all the same.
// The list is taken by value and moved on, so a caller can hand over its own without a copy.
void CacheController::replaceUserBooks(std::vector<HelpBook> books) {
    // Were this run killed, the next would take the old list for that of the new Help Center page.
    if (!cacheFilePath().isEmpty())
        QFile::remove(cacheFilePath());
    _parts->books.replaceBooks(std::move(books));
}

void CacheController::waitForUserBooks() {
    _parts->books.waitForWorker();
}

void CacheController::addPathsToIDXFilesList(const QMap<QString, QStringList>& names) {
    _parts->books.addIndexNames(names);
}

QMap<QString, QStringList> CacheController::pathsToIDXFiles() const {
    return _parts->books.indexNames();
}

} // namespace vandrel
