/*
 * Opens an index from its bytes, turns queries into FTS5 expressions and runs them. Opening checks
 * the tables before the statements are prepared, and later calls reuse those statements. A search
 * goes from bestMatches() to translateQuery(), which calls back expressionFor() for terms and
 * phrases; the rows that match are scored by relevance() and the best are kept. The rowid of a
 * match is the ID that document() looks up. The deadline belongs to the shared database, so a call
 * sets its own before it runs a statement.
 */
#include "platform/desktop/fulltext/FullTextIndex.h"

#include "platform/desktop/fulltext/FunctionWords.h"
#include "platform/desktop/fulltext/HeapLimit.h"
#include "platform/desktop/fulltext/QueryTranslator.h"
#include "platform/desktop/fulltext/Ranking.h"
#include "platform/desktop/fulltext/Schema.h"
#include "platform/desktop/fulltext/Words.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

using namespace fulltext;

namespace {

constexpr std::chrono::milliseconds kLookupTimeLimit{250};
/// FTS5 sets a phrase up without heeding the time limit.
constexpr int kMostWordsInPhrase = 64;
constexpr std::size_t kMostCompletions = 4;

/// Far more than a search of a sound index of that size takes.
std::int64_t searchMemoryFor(qsizetype indexSize) {
    // An index of 10 MiB may take 64 + 4 * 10 = 104 MiB. The fixed part leaves a small index room
    // to work.
    return (std::int64_t{64} << 20) + 4 * indexSize;
}

/// Returns the database once it is known to have our tables.
Database& checked(Database& database) {
    database.setDeadline(QDeadlineTimer(kLookupTimeLimit));
    // The stored SQL must equal ours to the letter, which also settles the columns that later
    // statements name. The constructor runs this before it prepares them, because _statistics is
    // declared ahead of the statements.
    Statement select = database.prepare("SELECT 1 FROM sqlite_schema WHERE sql = ?");
    for (const std::string_view table : kSchema) {
        if (!select.with(table).step())
            throw DatabaseError("not a full-text index");
    }
    return database;
}

// SQLite resolves function names while preparing, so the function must be there before the
// statement that calls relevance().
Database& ranking(Database& database, IndexStatistics& statistics) {
    addRelevanceFunction(database, statistics);
    return database;
}

// A relevance such as 1e-9 is lost when the sum becomes a float, so the result is raised to the
// next float after 1.
float scoreAboveOne(double relevance) {
    return std::max(static_cast<float>(1 + relevance), std::nextafter(1.0F, 2.0F));
}

// Equal scores fall back on the ID, so that the order does not depend on how the sort treats ties.
bool isBetter(const FullTextMatch& a, const FullTextMatch& b) {
    return a.score != b.score ? a.score > b.score : a.documentID < b.documentID;
}

} // namespace

FullTextIndex::FullTextIndex(const QByteArray& data)
    : _database(data),
      _statistics(checked(_database)),
      _selectMatches(
          ranking(_database, _statistics)
              .prepare("SELECT rowid, relevance(stems, ?1) FROM stems WHERE stems MATCH ?1")),
      _selectStems(_database.prepare("SELECT stem FROM forms WHERE word >= ?1 AND word < ?2"
                                     " AND NOT (stem >= ?1 AND stem < ?2)")),
      _selectByID(_database.prepare("SELECT path, T, D FROM pages WHERE id = ?")),
      _selectByPath(_database.prepare("SELECT path, T, D FROM pages WHERE path = ?")),
      _stemmer(_database),
      _searchMemory(searchMemoryFor(data.size())) {}

std::unique_ptr<FullTextIndex> FullTextIndex::open(const QByteArray& data) {
    try {
        // The constructor is private and thus out of reach of std::make_unique.
        return std::unique_ptr<FullTextIndex>(new FullTextIndex(data));
    } catch (const DatabaseError&) {
        return nullptr;
    }
}

QStringList FullTextIndex::uniqueTerms(QStringView text) {
    QStringList terms;
    // The text of a phrase holds no quotes, so the recursion goes only one level deep.
    for (const QueryToken& token : splitQuery(text)) {
        if (token.kind == QueryToken::Kind::Term)
            terms += token.text.toLower();
        else if (token.kind == QueryToken::Kind::Phrase)
            terms += uniqueTerms(token.text);
    }
    terms.removeDuplicates();
    // "how to install" keeps only "install", while "who are you" has nothing but function words
    // and keeps all three.
    if (!std::all_of(terms.cbegin(), terms.cend(), isFunctionWord))
        terms.removeIf(isFunctionWord);
    return terms;
}

std::vector<FullTextMatch> FullTextIndex::bestMatches(QStringView query,
                                                      std::chrono::milliseconds timeLimit) {
    // The clock starts before HeapLimit is made, so waiting for another search to release its
    // limit uses up this time too.
    const QDeadlineTimer deadline(timeLimit);
    _database.setDeadline(deadline);
    const HeapLimit memory(_searchMemory);
    std::vector<FullTextMatch> matches;
    try {
        const std::string expression =
            translateQuery(query, [this](const QueryToken& token) { return expressionFor(token); });
        if (expression.empty())
            return {};
        // The statement has no ORDER BY, so the best match may come last: all are gathered first
        // and sorted below.
        for (_selectMatches.with(expression); !deadline.hasExpired() && _selectMatches.step();)
            matches.push_back({_selectMatches.integer(0), scoreAboveOne(_selectMatches.real(1))});
    } catch (const DatabaseError&) {
        // The time ran out or the index is damaged; the matches before that are good.
    }
    const auto end = matches.begin() + std::ptrdiff_t(std::min(matches.size(), kMostMatches));
    std::partial_sort(matches.begin(), end, matches.end(), isBetter);
    matches.erase(end, matches.end());
    return matches;
}

// Builds an FTS5 phrase of stems, since that is what the table holds. The last word is held back
// because a prefix treats it differently: "configura*" gives ("S" OR "configura"* OR "configur"),
// where S is the stem of "configura". A text without words gives an empty string, which drops out
// of the query.
std::string FullTextIndex::expressionFor(const QueryToken& phrase) {
    // A word holds no ASCII but letters and digits, so nothing can end the quotes.
    std::string opening = "\"";
    std::string lastWord;
    forEachWord(phrase.text, [&, count = 0](const std::string& word) mutable {
        // Words after the 64th are dropped, and a prefix then applies to the 64th.
        if (++count > kMostWordsInPhrase)
            return;
        if (!lastWord.empty())
            opening += _stemmer.stem(lastWord) + ' ';
        lastWord = word;
    });
    if (lastWord.empty())
        return {};
    const std::string ownStem = _stemmer.stem(lastWord);
    if (!phrase.isPrefix)
        return opening + ownStem + '"';

    std::string alternatives = '(' + opening + ownStem + "\" OR " + opening + lastWord + "\"*";
    for (const std::string& stem : stemsOfCompletions(lastWord)) {
        if (stem != ownStem)
            alternatives.append(" OR ").append(opening).append(stem).push_back('"');
    }
    return alternatives + ')';
}

/// The stems of words that begin with the prefix, where a search of the stems would miss them:
/// "configura" begins "configuration", but not its stem "configur".
std::vector<std::string> FullTextIndex::stemsOfCompletions(const std::string& prefix) {
    std::vector<std::string> stems;
    // UTF-8 never contains the byte 0xFF, so this upper bound lies above every word that begins
    // with the prefix. The statement leaves out stems that begin with it themselves, as the prefix
    // search of the stems finds those.
    _selectStems.with(prefix, prefix + '\xFF');
    while (stems.size() < kMostCompletions && _selectStems.step()) {
        const std::string_view stem = _selectStems.bytes(0);
        // A stem may be at most one byte longer than the prefix. A quote within it would end the
        // phrase early and change the expression.
        if (stem.size() <= prefix.size() + 1 && stem.find('"') == stem.npos &&
            std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.emplace_back(stem);
    }
    return stems;
}

bool FullTextIndex::isIntact(std::chrono::milliseconds timeLimit) {
    _database.setDeadline(QDeadlineTimer(timeLimit));
    try {
        Statement check = _database.prepare("PRAGMA integrity_check");
        // A sound database yields the single row "ok". Otherwise the rows describe problems, so a
        // second row counts as failure too.
        return check.step() && check.text(0) == u"ok" && !check.step();
    } catch (const DatabaseError&) {
        return false;
    }
}

// A missing row and a raised error both come out as no document. Only the two calls below
// instantiate the template, so it can be defined here.
template <typename Key>
std::optional<FullTextDocument> FullTextIndex::findDocument(Statement& select, const Key& key) {
    _database.setDeadline(QDeadlineTimer(kLookupTimeLimit));
    try {
        if (!select.with(key).step())
            return std::nullopt;
        return FullTextDocument{select.text(0), select.text(1), select.text(2)};
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

std::optional<FullTextDocument> FullTextIndex::document(std::int64_t id) {
    return findDocument(_selectByID, id);
}

std::optional<FullTextDocument> FullTextIndex::documentAtPath(const QString& path) {
    return findDocument(_selectByPath, path);
}

} // namespace vandrel
