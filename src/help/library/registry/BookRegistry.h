#pragma once

#include "help/library/registry/BookTable.h"
#include "help/library/util/Guarded.h"
#include "help/library/util/WorkerThread.h"

#include <QDateTime>

#include <vector>

namespace vandrel {

/// The registered books and the entering of new ones, behind CacheController, whose header
/// describes the operations. Books are entered into a copy, which then replaces the whole.
class BookRegistry {
public:
    struct Contents {
        BookTable books;
        QStringList indices;
        QStringList pages;
        QDateTime date = QDateTime::currentDateTimeUtc();
        bool wasUpdated = false;
    };
    using IndexNames = QMap<QString, QStringList>;

    /// One consistent state, whatever is being entered meanwhile.
    Contents contents() const { return _contents.get(); }

    /// Lets `edit` change a copy of the contents, after any change under way, and publishes it.
    void change(const std::function<void(Contents&)>& edit);

    /// Takes the books of the cache file.
    void load(const BookRecords& records);
    void clear();

    void enterBook(const HelpBook& book, std::int32_t tocType);
    void enterBooksWithIndices(const std::vector<HelpBook>& books);
    void replaceBooks(std::vector<HelpBook> books);
    void waitForWorker() { _worker.wait(); }

    void addIndexNames(const IndexNames& names);
    IndexNames indexNames() const { return _indexNames.get(); }

    QString mainBookTitle();

private:
    Guarded<Contents> _contents;
    Guarded<IndexNames> _indexNames;
    Guarded<QString> _mainBookTitle;
    /// Held by writers only, for as long as they work.
    std::mutex _enteringLock;
    WorkerThread _worker;
};

} // namespace vandrel
