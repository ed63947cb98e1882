#include "platform/desktop/fulltext/HeapLimit.h"

#include <sqlite3.h>

namespace vandrel::fulltext {

namespace {

/// Asks for a limit without changing it.
constexpr std::int64_t kKeep = -1;
constexpr std::int64_t kNoLimit = 0;

std::mutex limitMutex;

} // namespace

HeapLimit::HeapLimit(std::int64_t moreBytes)
    : _lock(limitMutex),
      _formerSoftLimit(sqlite3_soft_heap_limit64(kKeep)),
      _formerHardLimit(sqlite3_hard_heap_limit64(kKeep)) {
    const std::int64_t limit = sqlite3_memory_used() + moreBytes;
    if (_formerHardLimit == kNoLimit || limit < _formerHardLimit)
        sqlite3_hard_heap_limit64(limit);
}

HeapLimit::~HeapLimit() {
    // Setting the hard limit lowers the soft one too.
    sqlite3_hard_heap_limit64(_formerHardLimit);
    sqlite3_soft_heap_limit64(_formerSoftLimit);
}

} // namespace vandrel::fulltext
