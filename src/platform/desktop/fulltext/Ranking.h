#pragma once

namespace vandrel::fulltext {

class Database;

/// Gives the database the function `relevance(stems)`: the BM25 score of a match, above 0, with a
/// word of the title counted three times.
///
/// FTS5's own bm25() gives no weight to a word that half of the pages hold, which in a book of a
/// few pages is most words.
void addRelevanceFunction(Database& database);

} // namespace vandrel::fulltext
