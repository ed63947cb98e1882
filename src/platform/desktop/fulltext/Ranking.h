#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vandrel::fulltext {

class Database;

/// The number of words of each page, read once from FTS5's own record of them, so that ranking a
/// match looks nothing up. Rows that are damaged, or not read before the database's deadline, are
/// left out; FTS5 is asked for those.
class PageLengths {
public:
    explicit PageLengths(Database& database);

    std::optional<int> of(std::int64_t id) const;

private:
    /// By id; -1 for one that is not known.
    std::vector<std::int32_t> _byID;
};

/// Gives the database the function `relevance(stems, expression)`: the BM25 score of a match, above
/// 0. A word of the title counts three times, and one that only begins as asked a quarter. The
/// weights of the query's words add up to 1, so that the scores of different books compare.
/// In the expression every phrase is quoted, and a prefix follows the whole word it stands for.
///
/// FTS5's own bm25() gives no weight to a word that half of the pages hold, which in a book of a
/// few pages is most words.
/// `lengths` must outlive the database.
void addRelevanceFunction(Database& database, const PageLengths& lengths);

} // namespace vandrel::fulltext
