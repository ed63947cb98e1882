#pragma once

#include "platform/desktop/fulltext/Database.h"
#include "platform/desktop/fulltext/Ranking.h"
#include "platform/desktop/fulltext/Stemmer.h"

#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vandrel {

namespace fulltext {
struct QueryToken;
}

/// What an index keeps of a page besides its words.
struct FullTextDocument {
    /// From the folder that holds the index file; it identifies the document.
    QString path;
    /// The properties "T" and "D"; null when missing.
    QString title;
    QString abstract;

    QString name() const { return path.section(u'/', -1); }
    bool hasProperties() const { return !title.isNull() || !abstract.isNull(); }
};

struct FullTextMatch {
    std::int64_t documentID;
    /// Above 1, and higher for a better match.
    float score;
};

/// A read-only full-text index over bytes that need not be trusted: no call raises or runs without
/// a time limit, and where the bytes are damaged nothing is found. One thread at a time.
class FullTextIndex {
public:
    /// The most matches that a search yields.
    static constexpr std::size_t kMostMatches = 50;

    /// Null when `data` is not what FullTextIndexBuilder makes.
    static std::unique_ptr<FullTextIndex> open(const QByteArray& data);

    /// The terms of `text` that are worth searching for, each once, in their order. English
    /// function words are left out of a text that has others.
    static QStringList uniqueTerms(QStringView text);

    /// The best matches of `query`, best first; when the time runs out, the best met so far. The
    /// query language is described in docs/formats/helpindex.md.
    std::vector<FullTextMatch> bestMatches(QStringView query, std::chrono::milliseconds timeLimit);

    /// Whether the database's own integrity check finds it whole within the time.
    bool isIntact(std::chrono::milliseconds timeLimit);

    std::optional<FullTextDocument> document(std::int64_t id);
    std::optional<FullTextDocument> documentAtPath(const QString& path);

private:
    explicit FullTextIndex(const QByteArray& data);

    std::string expressionFor(const fulltext::QueryToken& phrase);
    std::vector<std::string> stemsOfCompletions(const std::string& prefix);
    template <typename Key>
    std::optional<FullTextDocument> findDocument(fulltext::Statement& select, const Key& key);

    fulltext::Database _database;
    fulltext::IndexStatistics _statistics;
    fulltext::Statement _selectMatches;
    fulltext::Statement _selectStems;
    fulltext::Statement _selectByID;
    fulltext::Statement _selectByPath;
    fulltext::Stemmer _stemmer;
    std::int64_t _searchMemory;
};

} // namespace vandrel
