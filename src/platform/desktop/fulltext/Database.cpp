/*
 * Wraps an in-memory SQLite connection and its prepared statements in owning C++ objects. SQLite
 * status codes pass through check(), which turns failures into exceptions. A database is either
 * built empty and exported as bytes, or opened read-only over such bytes with SQLite's features
 * cut down first. A deadline can interrupt statements while they run.
 */
#include "platform/desktop/fulltext/Database.h"

#include <sqlite3.h>

#include <array>

namespace vandrel::fulltext {

namespace {

constexpr int kLongestUntrustedValue = 1 << 20;
constexpr int kLongestUntrustedSql = 4096;
constexpr int kInstructionsBetweenClockReads = 2000;

// A nonzero result makes SQLite stop the running statement with SQLITE_INTERRUPT, which check()
// then raises.
int isPastDeadline(void* deadline) {
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired();
}

} // namespace

int check(int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw DatabaseError(sqlite3_errstr(status));
    return status;
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Must come before new values are bound, since SQLite refuses to bind to a statement that is in
// mid-run.
void Statement::reset() {
    // Its status only repeats the failure of the last step.
    sqlite3_reset(_statement.get());
}

void Statement::bind(int position, std::int64_t value) {
    check(sqlite3_bind_int64(_statement.get(), position, value));
}

void Statement::bind(int position, std::string_view value) {
    // A null pointer would bind NULL instead of an empty string. SQLITE_TRANSIENT makes SQLite
    // copy the text, which the QString overload relies on: its converted string is gone when the
    // call returns.
    check(sqlite3_bind_text64(_statement.get(), position, value.empty() ? "" : value.data(),
                              value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bind(int position, const QString& value) {
    if (value.isNull())
        check(sqlite3_bind_null(_statement.get(), position));
    else
        bind(position, value.toStdString());
}

bool Statement::step() {
    return check(sqlite3_step(_statement.get())) == SQLITE_ROW;
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(_statement.get(), column);
}

std::string_view Statement::bytes(int column) const {
    // SQLite gives a null pointer for an empty blob as well as for NULL, so only isNull() can tell
    // them apart.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    if (!data)
        return "";
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

QString Statement::text(int column) const {
    if (isNull(column))
        return {};
    const std::string_view utf8 = bytes(column);
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close while a statement is not finalized, so every Statement must be gone
    // by now.
    sqlite3_close(connection);
}

Database::Database() {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(":memory:", &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the check, because a failed open can still leave a handle that needs
    // closing.
    _connection.reset(connection);
    check(status);
    // SQLite keeps the address of _deadline, so setDeadline() also affects statements already
    // prepared, and the object must not move.
    sqlite3_progress_handler(connection, kInstructionsBetweenClockReads, isPastDeadline,
                             &_deadline);
    execute("PRAGMA temp_store = MEMORY");
}

Database::Database(QByteArray image) : Database() {
    _image = std::move(image);
    // SQLite does not write to the bytes of a read-only database, so they can stay shared.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(_image.constData()));
    // SQLite does not take ownership of the buffer. _image is declared before _connection and
    // therefore outlives it on destruction.
    check(sqlite3_deserialize(_connection.get(), "main", bytes, _image.size(), _image.size(),
                              SQLITE_DESERIALIZE_READONLY));
    distrustContents();
}

void Database::distrustContents() {
    sqlite3* connection = _connection.get();
    check(sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
    for (const int feature : {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_VIEW,
                              SQLITE_DBCONFIG_ENABLE_TRIGGER})
        check(sqlite3_db_config(connection, feature, 0, nullptr));

    // The list names the modules to keep and ends at the null pointer.
    std::array<const char*, 2> keptModules{"fts5", nullptr};
    check(sqlite3_drop_modules(connection, keptModules.data()));

    // From here on a string, blob or row over 1,048,576 bytes, or SQL over 4,096 bytes, raises
    // DatabaseError.
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kLongestUntrustedValue);
    sqlite3_limit(connection, SQLITE_LIMIT_SQL_LENGTH, kLongestUntrustedSql);
    execute("PRAGMA cell_size_check = ON");
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement in `sql`, whereas execute() runs them all.
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

QByteArray Database::image() const {
    sqlite3_int64 size = 0;
    // With flags of 0 SQLite allocates a copy, which must go back through sqlite3_free; the
    // returned QByteArray holds its own.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(_connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes)
        check(SQLITE_NOMEM);
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<qsizetype>(size)};
}

fts5_api& Database::fts5() {
    fts5_api* api = nullptr;
    Statement request = prepare("SELECT fts5(?)");
    // Running fts5() writes the interface's address into `api` through this pointer. The type name
    // must match exactly, or `api` stays null and an error is raised.
    check(sqlite3_bind_pointer(request._statement.get(), 1, &api, "fts5_api_ptr", nullptr));
    request.step();
    if (!api)
        check(SQLITE_ERROR);
    return *api;
}

} // namespace vandrel::fulltext
