/*
 * Runs the search on the first call, then hands out what is left of its matches.
 */
#include "platform/desktop/fulltext/FullTextSearch.h"

#include <algorithm>

namespace vandrel {

FullTextSearch::Batch FullTextSearch::findMatches(std::int32_t batchSize,
                                                  std::chrono::milliseconds timeLimit) {
    // No value means not searched yet, an empty vector means used up; the time limit matters only
    // to the first call.
    if (!_remaining)
        _remaining = _index.bestMatches(_query, timeLimit);
    // A size below 1 counts as 1. In batches of 20, 45 matches come as 20, 20 and 5.
    const auto end = _remaining->begin() +
                     std::min<std::ptrdiff_t>(std::max(batchSize, 1), std::ssize(*_remaining));
    std::vector<FullTextMatch> matches(_remaining->begin(), end);
    _remaining->erase(_remaining->begin(), end);
    return {std::move(matches), !_remaining->empty()};
}

} // namespace vandrel
