/*
 * Changes to the contents run through change(), which edits a copy and then puts it in the place
 * of the old state, so readers are not held up while index files are searched for. Entering a list
 * of books also finds the index files of all registered books and then posts a notification. Names
 * given to addIndexNames() take effect at the next such entering, so they must come before it.
 */
#include "help/library/registry/BookRegistry.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/registry/IndexDiscovery.h"
#include "help/library/util/HelpFolders.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "platform/desktop/Diagnostics.h"

#include <vandrel/NotificationCenter.h>

namespace vandrel {
namespace {

constexpr std::int32_t kUserHelpCenter = 0;
constexpr QLatin1StringView kMainBookFolder("TelluraHelp.help");

void enter(BookRegistry::Contents& contents, const HelpBook& book, std::int32_t tocType) {
    if (book.title().isEmpty()) {
        if (!book.path().isEmpty())
            systemLog("Aborted adding book at path " + book.path());
        return;
    }
    if (tocType == kUserHelpCenter) {
        contents.books.insert(BookRecord::fromBook(book));
        if (!book.path().isEmpty())
            contents.pages.append(book.path());
    }
    contents.wasUpdated = true;
}

// The loop walks a copy, since insert() changes the table. Titles are looked up decomposed, the
// form in which addIndexNames() stores them; a book without named files has its folder searched
// instead.
void findIndices(BookTable& books, const BookRegistry::IndexNames& indexNames) {
    const BookRecords records = books.records();
    for (BookRecord record : records) {
        const auto names = indexNames.constFind(decomposed(record.title));
        if (names != indexNames.cend())
            record.indices = indicesNamed(*names, record.titlePageFolder());
        else
            record.indices = getIndicesForPath(record.titlePageFolder());
        // Their hits and pages would come from wherever their links lead.
        const QStringList folders{pathToHelpBook(record.toBook())};
        // The list becomes missing only when this filter took its last path; one that was empty
        // before stays an empty list.
        if (record.indices && record.indices->removeIf([&](const QString& path) {
                return !mayOpenForHelp(path, folders);
            }) > 0 &&
            record.indices->isEmpty())
            record.indices.reset();
        books.insert(record);
    }
}

QString findMainBookTitle(const BookTable& books) {
    const QString helpFolder = GetPathToSystemHelpFolder();
    if (helpFolder.isEmpty())
        return {};
    const QString folder = stringByResolvingAliasesAndSymlinks(helpFolder + '/' + kMainBookFolder);
    for (const BookRecord& record : books.records()) {
        if (isDescendentOfPath(record.path, folder))
            return record.title;
    }
    return {};
}

} // namespace

// Writers hold _enteringLock for the whole edit, so that no copy overwrites another's changes. The
// mutex is not recursive: an edit that called change() again would deadlock.
void BookRegistry::change(const std::function<void(Contents&)>& edit) {
    const std::scoped_lock lock(_enteringLock);
    Contents contents = _contents.get();
    edit(contents);
    _contents.set(std::move(contents));
}

// The date and wasUpdated stay as they are, so reading the cache file does not by itself cause it
// to be written at quit.
void BookRegistry::load(const BookRecords& records) {
    change([&](Contents& contents) {
        contents.books = BookTable(records);
        contents.indices = contents.books.indices();
        contents.pages = contents.books.startPages();
    });
}

void BookRegistry::clear() {
    load({});
}

void BookRegistry::enterBook(const HelpBook& book, std::int32_t tocType) {
    change([&](Contents& contents) { enter(contents, book, tocType); });
}

void BookRegistry::enterBooksWithIndices(const std::vector<HelpBook>& books) {
    change([&](Contents& contents) {
        contents.date = QDateTime::currentDateTimeUtc();
        for (const HelpBook& book : books)
            enter(contents, book, kUserHelpCenter);
        findIndices(contents.books, indexNames());
        contents.indices = contents.books.indices();
    });
    // Posted once change() has returned: the books are published and the writers' lock is
    // released, so an observer may read or enter books.
    NotificationCenter::shared().post(CacheControllerDoneInitializingHelpBooks);
}

void BookRegistry::replaceBooks(std::vector<HelpBook> books) {
    // An earlier worker must end first, or its books could be entered after clear() and mix with
    // the new ones.
    waitForWorker();
    const bool hadBooks = !contents().books.records().isEmpty();
    clear();
    if (hadBooks)
        enterBooksWithIndices(books);
    else
        _worker.start([this, books = std::move(books)] { enterBooksWithIndices(books); });
}

void BookRegistry::addIndexNames(const IndexNames& names) {
    _indexNames.change([&](IndexNames& known) {
        for (auto entry = names.begin(); entry != names.end(); ++entry)
            known.insert(decomposed(entry.key()), entry.value());
    });
}

QString BookRegistry::mainBookTitle() {
    return _mainBookTitle.change([this](QString& title) {
        // A title once found is kept; while there is none, each call searches again.
        if (title.isEmpty())
            title = findMainBookTitle(contents().books);
    });
}

} // namespace vandrel
