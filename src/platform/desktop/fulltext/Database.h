#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

struct fts5_api;
struct sqlite3;
struct sqlite3_stmt;

namespace vandrel::fulltext {

/// What every failure of SQLite is raised as, a missed deadline included.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises DatabaseError unless `status` is one of SQLite's codes of success, which it returns.
int check(int status);

/// A prepared statement. It must not outlive its database.
class Statement {
public:
    /// Starts the statement afresh with its parameters bound, in order, to copies of `values`.
    template <typename... Values>
    Statement& with(const Values&... values) {
        reset();
        [[maybe_unused]] int position = 0;
        (bind(++position, values), ...);
        return *this;
    }

    /// Moves to the next row; false when there is none.
    bool step();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    /// Valid until the next step.
    std::string_view bytes(int column) const;
    /// Null for a null value.
    QString text(int column) const;

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Statement(sqlite3_stmt* statement) : _statement(statement) {}
    void reset();
    void bind(int position, std::int64_t value);
    void bind(int position, std::string_view value);
    void bind(int position, const QString& value);

    std::unique_ptr<sqlite3_stmt, Finalize> _statement;
};

/// An SQLite database in memory, used by one thread at a time.
class Database {
public:
    /// An empty database to write to.
    Database();

    /// A read-only database over bytes that may be damaged or hostile. Whatever their schema says,
    /// no view, trigger or virtual table other than FTS5 comes to run.
    explicit Database(QByteArray image);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(const char* sql);
    Statement prepare(const char* sql);

    /// Statements that are still running at the deadline fail.
    void setDeadline(QDeadlineTimer deadline) { _deadline = deadline; }

    /// The bytes that the other constructor takes.
    QByteArray image() const;

    fts5_api& fts5();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void distrustContents();

    QByteArray _image;
    QDeadlineTimer _deadline{QDeadlineTimer::Forever};
    std::unique_ptr<sqlite3, Close> _connection;
};

} // namespace vandrel::fulltext
