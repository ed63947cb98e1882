#pragma once

#include "platform/desktop/fulltext/FullTextIndex.h"

namespace vandrel {

/// One search of an index, which must outlive it, handed out in batches.
class FullTextSearch {
public:
    struct Batch {
        std::vector<FullTextMatch> matches;
        bool moreMayFollow;
    };

    FullTextSearch(FullTextIndex& index, QString query) : _index(index), _query(std::move(query)) {}

    /// The next matches, best first: at most `batchSize` of them, but at least one while any are
    /// left, so that asking until no more may follow always ends.
    Batch findMatches(std::int32_t batchSize, std::chrono::milliseconds timeLimit);

private:
    FullTextIndex& _index;
    QString _query;
    std::optional<std::vector<FullTextMatch>> _remaining;
};

} // namespace vandrel
