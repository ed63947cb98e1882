#include "platform/desktop/fulltext/Ranking.h"

#include "platform/desktop/fulltext/Database.h"
#include "platform/desktop/fulltext/Schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

namespace vandrel::fulltext {

namespace {

constexpr double kTitleWeight = 3.0;
/// BM25's k1 and b.
constexpr double kSaturation = 1.2;
constexpr double kLengthInfluence = 0.75;
constexpr double kPrefixWeight = 0.25;
constexpr int kAllColumns = -1;
constexpr int kColumnCount = 2;
/// Ids are given in turn from 1, so a sound index has no gaps.
constexpr std::size_t kMostIDsPerRow = 2;
/// Some hundreds of searches' worth.
constexpr std::size_t kMostPhrasesKept = 4096;

/// One of SQLite's variable-length integers, as FTS5 stores the sizes of a page's columns; null
/// when the bytes end first or it is too large for a size.
std::optional<std::int32_t> takeVarint(std::string_view& bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        const bool isLast = i == 8 || (byte & 0x80) == 0;
        value = i == 8 ? (value << 8) | byte : (value << 7) | (byte & 0x7F);
        if (isLast) {
            bytes.remove_prefix(i + 1);
            if (value > std::uint64_t{INT32_MAX})
                return std::nullopt;
            return static_cast<std::int32_t>(value);
        }
    }
    return std::nullopt;
}

/// The sum of the sizes of the columns, as FTS5's xColumnSize() gives it for all of them.
std::optional<std::int32_t> pageLength(std::string_view sizes) {
    std::int32_t sum = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        const std::optional<std::int32_t> size = takeVarint(sizes);
        if (!size || *size > INT32_MAX - sum)
            return std::nullopt;
        sum += *size;
    }
    return sum;
}

/// What is the same for all the matches of a query.
struct QueryStatistics {
    double meanLength = 1;
    std::vector<double> phraseWeights;
};

struct Phrase {
    /// As it stands in the expression, with a star after a prefix.
    std::string text;
    bool isPrefix = false;
};

/// The quoted phrases of an expression, and whether each is a prefix, which FTS5 itself does not
/// tell a ranking function.
std::vector<Phrase> phrasesIn(std::string_view expression) {
    std::vector<Phrase> phrases;
    bool isQuoted = false;
    for (const char character : expression) {
        if (character == '"') {
            isQuoted = !isQuoted;
            if (isQuoted)
                phrases.emplace_back();
        } else if (isQuoted) {
            phrases.back().text += character;
        } else if (character == '*' && !phrases.empty()) {
            phrases.back().isPrefix = true;
        }
    }
    for (Phrase& phrase : phrases)
        phrase.text += phrase.isPrefix ? "*" : "";
    return phrases;
}

/// One matching page, seen through FTS5's interface for ranking functions.
class MatchedPage {
public:
    MatchedPage(const Fts5ExtensionApi& api, Fts5Context* context, std::string_view expression,
                IndexStatistics& index)
        : _api(api), _context(context), _expression(expression), _index(index) {}

    double score() const {
        const QueryStatistics& query = statistics();
        int length = 0;
        if (const std::optional<int> known = _index.lengthOf(_api.xRowid(_context)))
            length = *known;
        else
            check(_api.xColumnSize(_context, kAllColumns, &length));
        const double damping =
            kSaturation *
            (1 - kLengthInfluence + kLengthInfluence * std::max(length, 0) / query.meanLength);

        double sum = 0;
        int phrase = 0;
        for (const double weight : query.phraseWeights) {
            const double count = occurrences(phrase++);
            sum += weight * count * (kSaturation + 1) / (count + damping);
        }
        return sum;
    }

private:
    const QueryStatistics& statistics() const {
        if (!_api.xGetAuxdata(_context, 0))
            check(_api.xSetAuxdata(_context, gatherStatistics().release(),
                                   [](void* kept) { delete static_cast<QueryStatistics*>(kept); }));
        return *static_cast<const QueryStatistics*>(_api.xGetAuxdata(_context, 0));
    }

    std::unique_ptr<QueryStatistics> gatherStatistics() const {
        sqlite3_int64 pageCount = 0;
        sqlite3_int64 wordCount = 0;
        check(_api.xRowCount(_context, &pageCount));
        check(_api.xColumnTotalSize(_context, kAllColumns, &wordCount));
        const double pages = std::max(static_cast<double>(pageCount), 1.0);

        auto query = std::make_unique<QueryStatistics>();
        query->meanLength = std::max(static_cast<double>(wordCount) / pages, 1.0);
        query->phraseWeights = weightsByRarity(pages);
        return query;
    }

    /// Rarity only divides the query among its words. Taken as it is, it would put all of a small
    /// book behind all of a large one, and the book about a word behind those that mention it.
    std::vector<double> weightsByRarity(double pages) const {
        std::vector<Phrase> phrases = phrasesIn(_expression);
        const auto phraseCount = static_cast<std::size_t>(_api.xPhraseCount(_context));
        // Only then do the texts name the phrases of FTS5.
        const bool textsHold = phrases.size() == phraseCount;
        phrases.resize(phraseCount);
        std::vector<double> weights;
        double ofWholeWords = 0;
        double holders = 0;
        int phrase = 0;
        for (const auto& [text, isPrefix] : phrases) {
            const std::optional<double> known =
                textsHold ? _index.pagesHolding(text) : std::nullopt;
            const double holding = known ? *known : pagesHolding(phrase);
            if (textsHold && !known)
                _index.notePagesHolding(text, holding);
            ++phrase;
            // "createdb" is rare, but says no more about "create" than that word itself does.
            holders = std::clamp(holding, isPrefix ? holders : 0, pages);
            const double rarity = std::log((pages + 1) / (holders + 0.5));
            weights.push_back(isPrefix ? kPrefixWeight * rarity : rarity);
            ofWholeWords += isPrefix ? 0 : rarity;
        }
        for (double& weight : weights)
            weight /= ofWholeWords > 0 ? ofWholeWords : 1;
        return weights;
    }

    double pagesHolding(int phrase) const {
        double count = 0;
        check(_api.xQueryPhrase(_context, phrase, &count,
                                [](const Fts5ExtensionApi*, Fts5Context*, void* counted) {
                                    ++*static_cast<double*>(counted);
                                    return SQLITE_OK;
                                }));
        return count;
    }

    double occurrences(int phrase) const {
        Fts5PhraseIter place{};
        int column = 0;
        int offset = 0;
        double count = 0;
        check(_api.xPhraseFirst(_context, phrase, &place, &column, &offset));
        for (; column >= 0; _api.xPhraseNext(_context, &place, &column, &offset))
            count += column == kTitleColumn ? kTitleWeight : 1;
        return count;
    }

    const Fts5ExtensionApi& _api;
    Fts5Context* _context;
    std::string_view _expression;
    IndexStatistics& _index;
};

void relevance(const Fts5ExtensionApi* api, Fts5Context* context, sqlite3_context* result,
               int argumentCount, sqlite3_value** arguments) {
    const unsigned char* text = argumentCount > 0 ? sqlite3_value_text(arguments[0]) : nullptr;
    const char* expression = text ? reinterpret_cast<const char*>(text) : "";
    try {
        auto& index = *static_cast<IndexStatistics*>(api->xUserData(context));
        sqlite3_result_double(result, MatchedPage(*api, context, expression, index).score());
    } catch (const std::exception& error) {
        sqlite3_result_error(result, error.what(), -1);
    }
}

} // namespace

IndexStatistics::IndexStatistics(Database& database) {
    std::vector<std::pair<std::int64_t, std::int32_t>> rows;
    try {
        Statement select = database.prepare("SELECT id, sz FROM stems_docsize");
        while (select.step()) {
            if (const std::optional<std::int32_t> length = pageLength(select.bytes(1)))
                rows.emplace_back(select.integer(0), *length);
        }
    } catch (const DatabaseError&) {
        // What was read is good; FTS5 itself answers for the rest.
    }
    const auto mostIDs = static_cast<std::int64_t>(rows.size() * kMostIDsPerRow);
    for (const auto& [id, length] : rows) {
        if (id < 1 || id > mostIDs)
            continue;
        if (static_cast<std::size_t>(id) >= _lengthsByID.size())
            _lengthsByID.resize(static_cast<std::size_t>(id) + 1, -1);
        _lengthsByID[static_cast<std::size_t>(id)] = length;
    }
}

std::optional<int> IndexStatistics::lengthOf(std::int64_t id) const {
    if (id < 0 || static_cast<std::uint64_t>(id) >= _lengthsByID.size() ||
        _lengthsByID[static_cast<std::size_t>(id)] < 0)
        return std::nullopt;
    return _lengthsByID[static_cast<std::size_t>(id)];
}

std::optional<double> IndexStatistics::pagesHolding(const std::string& phrase) const {
    const auto known = _pagesByPhrase.find(phrase);
    return known == _pagesByPhrase.end() ? std::nullopt : std::optional(known->second);
}

void IndexStatistics::notePagesHolding(const std::string& phrase, double count) {
    if (_pagesByPhrase.size() >= kMostPhrasesKept)
        _pagesByPhrase.clear();
    _pagesByPhrase.emplace(phrase, count);
}

void addRelevanceFunction(Database& database, IndexStatistics& statistics) {
    fts5_api& api = database.fts5();
    check(api.xCreateFunction(&api, "relevance", &statistics, relevance, nullptr));
}

} // namespace vandrel::fulltext
