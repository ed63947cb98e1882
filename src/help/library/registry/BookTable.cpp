/*
 * Records live in a map by decomposed title, and a second index leads from each title-page folder
 * to the titles of the books there; insert() keeps the two in step. A file is first sought by
 * climbing its own path through that index, and only when this finds nothing by testing the books'
 * folders one after another.
 */
#include "help/library/registry/BookTable.h"

#include "help/library/util/BookPaths.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"

#include <algorithm>

namespace vandrel {
namespace {

QString folderKey(const QString& path) {
    return parentFolder(composed(standardizedPath(path)));
}

} // namespace

BookTable::BookTable(const BookRecords& records) {
    for (const BookRecord& record : records)
        insert(record);
}

void BookTable::insert(const BookRecord& record) {
    if (record.title.isEmpty())
        return;
    const QString title = decomposed(record.title);
    // A book that moved must lose its old folder entry, or files there would still lead to it.
    if (const BookRecord* replaced = withTitle(title))
        _titlesByFolder.remove(folderKey(replaced->path), title);
    _titlesByFolder.insert(folderKey(record.path), title);
    _records.insert(title, record);
}

const BookRecord* BookTable::withTitle(const QString& title) const {
    const auto found = _records.constFind(decomposed(title));
    return found == _records.cend() ? nullptr : &*found;
}

const BookRecord* BookTable::containing(const QString& path) const {
    const BookRecord* record = containingAsWritten(path);
    return record ? record : containingThroughLinks(path);
}

const BookRecord* BookTable::containingAsWritten(const QString& path) const {
    // For /Books/Mail.help/en/a.html this tries /Books/Mail.help/en, then /Books/Mail.help, then
    // /Books, so the deepest book wins. The root itself is not tried.
    for (QString folder = folderKey(path); folder.size() > 1; folder = parentFolder(folder)) {
        const auto [first, last] = _titlesByFolder.equal_range(folder);
        // Several books may share a folder; the smallest title wins, whatever order the hash holds
        // them in.
        if (first != last)
            return withTitle(*std::min_element(first, last));
    }
    return nullptr;
}

const BookRecord* BookTable::containingThroughLinks(const QString& path) const {
    const BookRecord* deepest = nullptr;
    qsizetype shortestRest = 0;
    for (const BookRecord& record : _records) {
        const std::optional<QString> rest = pathBelow(record.titlePageFolder(), path);
        // The shorter the part of the path below a book's folder, the deeper that folder lies. On
        // a tie the first title in order stays.
        if (rest && (!deepest || rest->size() < shortestRest)) {
            deepest = &record;
            shortestRest = rest->size();
        }
    }
    return deepest;
}

QStringList BookTable::indices() const {
    QStringList paths;
    for (const BookRecord& record : _records)
        paths += record.indices.value_or(QStringList());
    return paths;
}

QStringList BookTable::startPages() const {
    QStringList pages;
    for (const BookRecord& record : _records) {
        // Readers look for these pages on disk, where a web page would always seem gone.
        if (!record.startPage.isEmpty())
            pages.append(record.startPageURL().isLocalFile() ? record.startPage : record.path);
    }
    return pages;
}

} // namespace vandrel
