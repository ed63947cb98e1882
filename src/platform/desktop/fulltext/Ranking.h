#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vandrel::fulltext {

class Database;

/// What ranking keeps of an index from one match, and one search, to the next: the number of words
/// of each page, read once from FTS5's own record of them, and how many pages hold each phrase that
/// a search has met. Rows that are damaged, or not read before the database's deadline, are left
/// out; FTS5 is asked for those.
class IndexStatistics {
public:
    explicit IndexStatistics(Database& database);

    std::optional<int> lengthOf(std::int64_t id) const;

    /// `phrase` is as it stands in an expression, with a star after a prefix.
    std::optional<double> pagesHolding(const std::string& phrase) const;
    void notePagesHolding(const std::string& phrase, double count);

private:
    /// By id; -1 for one that is not known.
    std::vector<std::int32_t> _lengthsByID;
    std::unordered_map<std::string, double> _pagesByPhrase;
};

/// Gives the database the function `relevance(stems, expression)`: the BM25 score of a match, above
/// 0. A word of the title counts three times, and one that only begins as asked a quarter. The
/// weights of the query's words add up to 1, so that the scores of different books compare.
/// In the expression every phrase is quoted, and a prefix follows the whole word it stands for.
///
/// FTS5's own bm25() gives no weight to a word that half of the pages hold, which in a book of a
/// few pages is most words.
/// `statistics` must be of this database, and outlive it.
void addRelevanceFunction(Database& database, IndexStatistics& statistics);

} // namespace vandrel::fulltext
