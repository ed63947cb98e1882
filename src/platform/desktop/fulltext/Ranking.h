#pragma once

namespace vandrel::fulltext {

class Database;

/// Gives the database the function `relevance(stems, expression)`: the BM25 score of a match, above
/// 0. A word of the title counts three times, and one that only begins as asked a quarter. The
/// weights of the query's words add up to 1, so that the scores of different books compare.
/// In the expression every phrase is quoted, and a prefix follows the whole word it stands for.
///
/// FTS5's own bm25() gives no weight to a word that half of the pages hold, which in a book of a
/// few pages is most words.
void addRelevanceFunction(Database& database);

} // namespace vandrel::fulltext
