#pragma once

#include "help/library/registry/BookRecord.h"

#include <QHash>

namespace vandrel {

/// Book records, found by title or by a file that they hold. A value that is cheap to copy.
class BookTable {
public:
    BookTable() = default;
    explicit BookTable(const BookRecords& records);

    const BookRecords& records() const { return _records; }

    /// Adds the record, in the place of one with the same title. One without a title is dropped.
    void insert(const BookRecord& record);

    /// Null when there is none. The pointers hold until the table changes.
    const BookRecord* withTitle(const QString& title) const;
    const BookRecord* containing(const QString& path) const;

    /// The index files of all the books, in title order.
    QStringList indices() const;

    /// A page on disk of each book that has a start page, in title order: the start page, or the
    /// title page when the start page is on the web.
    QStringList startPages() const;

private:
    const BookRecord* containingAsWritten(const QString& path) const;
    const BookRecord* containingThroughLinks(const QString& path) const;

    BookRecords _records;
    /// Keys of `_records` by title-page folder, so that a lookup does not grow with the books.
    QMultiHash<QString, QString> _titlesByFolder;
};

} // namespace vandrel
