/*
 * Stores pairs of anchor and path in an SQLite table, turns it into bytes, and answers lookups
 * from such bytes. The Builder begins a transaction, add() fills it through one prepared insert,
 * and finish() commits before taking the image.
 */
#include "help/library/model/AnchorTable.h"

#include <chrono>
#include <string_view>

namespace vandrel {

using fulltext::Database;
using fulltext::DatabaseError;
using fulltext::Statement;

namespace {

/// A table opens only when it holds this very statement, so changing a character makes a new
/// format.
constexpr std::string_view kSchema = "CREATE TABLE anchors(name TEXT NOT NULL, path TEXT NOT NULL,"
                                     " PRIMARY KEY (name, path)) WITHOUT ROWID";
constexpr std::chrono::milliseconds kLookupTimeLimit{250};

// Returns its argument so that the check can run in the initializer list, ahead of preparing the
// lookup.
Database& checked(Database& database) {
    database.setDeadline(QDeadlineTimer(kLookupTimeLimit));
    if (!database.prepare("SELECT 1 FROM sqlite_schema WHERE sql = ?").with(kSchema).step())
        throw DatabaseError("not a table of anchors");
    return database;
}

} // namespace

AnchorTable::Builder::Builder() {
    _database.execute("PRAGMA journal_mode = OFF; BEGIN");
    _database.execute(kSchema.data());
    _insert = _database.prepare("INSERT OR IGNORE INTO anchors VALUES (?, ?)");
}

void AnchorTable::Builder::add(const QString& anchor, const QString& path) {
    _insert->with(anchor, path).step();
    // Counts calls, not rows: a repeated pair is ignored by the insert but counted here.
    ++_count;
}

std::size_t AnchorTable::Builder::nameCount() {
    Statement count = _database.prepare("SELECT count(DISTINCT name) FROM anchors");
    count.step();
    return static_cast<std::size_t>(count.integer(0));
}

QByteArray AnchorTable::Builder::finish() {
    // VACUUM fails inside a transaction, so COMMIT must come first.
    _database.execute("COMMIT; VACUUM");
    return _database.image();
}

AnchorTable::AnchorTable(const QByteArray& data)
    : _database(data),
      _select(checked(_database).prepare("SELECT path FROM anchors WHERE name = ? ORDER BY path")) {
}

std::unique_ptr<AnchorTable> AnchorTable::open(const QByteArray& data) {
    try {
        return std::unique_ptr<AnchorTable>(new AnchorTable(data));
    } catch (const DatabaseError&) {
        return nullptr;
    }
}

QStringList AnchorTable::pagesCarrying(const QString& anchor) {
    // A deadline is a point in time, so each lookup needs a new one.
    _database.setDeadline(QDeadlineTimer(kLookupTimeLimit));
    QStringList pages;
    try {
        for (_select.with(anchor); _select.step();)
            pages += _select.text(0);
    } catch (const DatabaseError&) {
        // Drops the pages found before the error, so a partial list is not returned.
        return {};
    }
    return pages;
}

} // namespace vandrel
