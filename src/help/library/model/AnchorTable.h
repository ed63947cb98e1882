#pragma once

#include "platform/desktop/fulltext/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vandrel {

/// The pages that carry each anchor of a book, as a ".helpindex" file keeps them: an SQLite
/// database of one table. Opening it decodes nothing, and a lookup reads only the rows it finds.
/// The bytes need not be trusted: a lookup has a time limit, and where they are damaged it finds
/// nothing. One thread at a time.
class AnchorTable {
public:
    /// Gathers the anchors of a book's pages.
    class Builder {
    public:
        Builder();

        /// Raises fulltext::DatabaseError when the database cannot take it.
        void add(const QString& anchor, const QString& path);
        bool isEmpty() const { return _count == 0; }
        /// How many different anchors it holds.
        std::size_t nameCount();
        /// The bytes that open() takes; nothing can be added afterwards.
        QByteArray finish();

    private:
        fulltext::Database _database;
        std::optional<fulltext::Statement> _insert;
        std::size_t _count = 0;
    };

    /// Null when `data` is not what a Builder makes.
    static std::unique_ptr<AnchorTable> open(const QByteArray& data);

    /// In the order of their paths' bytes; empty when the anchor is not there.
    QStringList pagesCarrying(const QString& anchor);

private:
    explicit AnchorTable(const QByteArray& data);

    fulltext::Database _database;
    fulltext::Statement _select;
};

} // namespace vandrel
