#pragma once

#include <cstdint>
#include <mutex>

namespace vandrel::fulltext {

/// While it lives, SQLite can take only so much more memory, and a statement that wants more fails.
/// FTS5 allocates whatever length a damaged index states, and has no limit of its own.
///
/// SQLite has one limit for the whole process, so keep this short: the host's limits come back
/// afterwards, and a second HeapLimit waits for the first.
class HeapLimit {
public:
    explicit HeapLimit(std::int64_t moreBytes);
    ~HeapLimit();

private:
    std::scoped_lock<std::mutex> _lock;
    std::int64_t _formerSoftLimit;
    std::int64_t _formerHardLimit;
};

} // namespace vandrel::fulltext
