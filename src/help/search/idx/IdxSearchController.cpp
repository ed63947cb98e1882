#include "help/search/idx/IdxSearchController.h"

#include "help/library/model/AnalysisChoice.h"
#include "help/library/model/IdxTextEncoder.h"
#include "help/library/registry/CacheController.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/search/BookFinder.h"
#include "help/search/ResultDictionary.h"
#include "help/search/idx/IdxFileSet.h"
#include "platform/desktop/Diagnostics.h"
#include "toolkit/query/boolean/TSimpleStack.h"

#include <QFileInfo>

#include <algorithm>

namespace vandrel {

namespace {

constexpr qsizetype kMostOpenFiles = 256;
constexpr qsizetype kMostOpenBytes = qsizetype{256} << 20;
/// Enough to go back and forth between all books and a few single ones.
constexpr std::size_t kMostRecentSets = 4;

void logIgnoredException() {
    systemLog(QStringLiteral("Catching KORVA exception. Ignoring."));
}

void deleteIfCached(const QString& path) {
    const QString cacheFolder = CacheController::sharedCacheController().cacheFolderPath();
    const QFileInfo file(path);
    // Resolved, since a link inside the cache folder may lead to a folder outside it.
    const QString realPath = QFileInfo(file.path()).canonicalFilePath() + u'/' + file.fileName();
    if (isDescendentOfPath(realPath, QFileInfo(cacheFolder).canonicalFilePath()))
        QFile::remove(realPath);
}

std::unique_ptr<IdxFile> openOrDiscard(const QString& path) {
    try {
        OpenedIndex opened = openEnglishIndex(path, QFileInfo(path).path(), InvertedIndexType);
        return opened.resultCode == 0 ? std::move(opened.file) : nullptr;
    } catch (...) {
        systemLog("-[IdxSearchController openIndices:] caught a KORVA exception. Bad index file "
                  "is " +
                  path);
        deleteIfCached(path);
        return nullptr;
    }
}

/// The text in the application's encoding, else in the first of the installed ones that holds it.
EncodedCString plausibleCString(const QString& text) {
    return createCStringWithMostPlausibleEncoding(
        text, CacheController::sharedCacheController().installedEncodings());
}

/// Raised for a query that the toolkit cannot parse, since it holds too much.
struct RefusedQuery {};

/// The 8-bit forms of a text in which to search for it, until one finds something: `first`, the
/// text in its most plausible encoding, and then its form in the other Western set.
QByteArrayList spellingsOf(const QString& text, const EncodedCString& first) {
    // ASCII is the same in both encodings.
    if (first.bytes == text.toUtf8())
        return {*first.bytes};

    std::optional<QByteArray> second;
    if (first.encoding == TextEncoding::Western)
        second = createISOLatin1CString(text);
    else if (first.encoding == TextEncoding::Latin1)
        second = createMacRomanCString(text);

    QByteArrayList spellings;
    for (const std::optional<QByteArray>& bytes : {first.bytes, second}) {
        if (bytes && !spellings.contains(*bytes))
            spellings += *bytes;
    }
    return spellings;
}

/// The first hits that `find` gives for one of the spellings.
template <typename Find>
SearchResults findAnySpelling(const QByteArrayList& spellings, Find find) {
    for (const QByteArray& bytes : spellings) {
        SearchResults results = find(std::string_view(bytes.constData()));
        if (!results.isEmpty())
            return results;
    }
    return {};
}

/// What `find` gives; nothing when it fails through a fault of the files, not of the query.
/// Raises RefusedQuery for a query that is too long.
template <typename Find>
std::optional<SearchResults> unlessDamaged(Find find) {
    try {
        return find();
    } catch (const QXException& error) {
        if (error.GetCode() == QXQueryTooLong)
            throw RefusedQuery();
        logIgnoredException();
        if (error.GetCode() == QXAccessorInvalidQuery)
            return SearchResults();
    } catch (...) {
        logIgnoredException();
    }
    return std::nullopt;
}

SearchResults searchAnchors(const std::vector<std::shared_ptr<IdxFile>>& files,
                            std::string_view anchor, std::int32_t maxHits) {
    SearchResults results;
    BookFinder books;
    for (const std::shared_ptr<IdxFile>& file : files) {
        if (results.size() >= maxHits)
            break;
        try {
            const ResultDictionary hit{file->pageOfAnchor(anchor), 1.0F, QByteArray(""),
                                       QByteArray(""), file->path()};
            if (auto result = SearchResult::searchResultWithDictionary(hit, books))
                results.append(std::move(*result));
        } catch (...) {
            logIgnoredException();
        }
    }
    return results;
}

} // namespace

IdxSearchController::IdxSearchController() : _openFiles(kMostOpenFiles, kMostOpenBytes) {
    prepareLibraryAnalyses();
}

IdxSearchController::~IdxSearchController() = default;

IdxSearchController& IdxSearchController::sharedSearchController() {
    static IdxSearchController shared;
    return shared;
}

SearchResults IdxSearchController::doSearchForTextInIndicesMaxHits(const QString& text,
                                                                   const QStringList& indexPaths,
                                                                   std::int32_t maxHits) {
    if (indexPaths.isEmpty())
        systemLog("IdxSearchController - doSearchForText - ::SearchPaths are empty");
    const Files files = openIndices(indexPaths);
    if (files.empty() || maxHits <= 0)
        return {};
    const auto most = static_cast<std::uint32_t>(std::min(maxHits, kMostHits));
    const std::vector<SpelledFiles> sets = bySpellings(text, files);
    SearchResults results;
    try {
        for (const SpelledFiles& set : sets) {
            results += findAnySpelling(set.spellings, [&](std::string_view bytes) {
                return search(set.files, bytes, most);
            });
        }
    } catch (const RefusedQuery&) {
        systemLog(QStringLiteral("Refusing a boolean query of more than %1 words and operators.")
                      .arg(TSimpleStack::kCapacity));
        return {};
    }
    // The best hit of each set has relevance 1.
    if (sets.size() > 1) {
        std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
            return a.relevance() > b.relevance();
        });
        results.resize(std::min<qsizetype>(most, results.size()));
    }
    return results;
}

SearchResults IdxSearchController::doLookupOfAnchorInIndicesMaxHits(const QString& anchor,
                                                                    const QStringList& indexPaths,
                                                                    std::int32_t maxHits) {
    if (indexPaths.isEmpty())
        systemLog("IdxSearchController - doSearchForAnchor - ::SearchPaths are empty");
    const Files files = openIndices(indexPaths);
    // Which encoding comes first depends on the other books; the indexer cannot know it.
    QByteArrayList spellings = spellingsOf(anchor, plausibleCString(anchor));
    if (const QByteArray utf8 = composed(anchor).toUtf8(); !spellings.contains(utf8))
        spellings += utf8;
    return findAnySpelling(spellings, [&](std::string_view bytes) {
        return searchAnchors(files, bytes, std::min(maxHits, kMostHits));
    });
}

void IdxSearchController::deleteAccessor() {
    _recentSets.clear();
    _openFiles.clear();
}

IdxSearchController::Files IdxSearchController::openIndices(const QStringList& paths) {
    // So many are all opened anew, and with the recent sets' would use up the file descriptors.
    if (paths.size() > kMostOpenFiles)
        deleteAccessor();
    Files files;
    for (const QString& path : paths) {
        if (auto file = _openFiles.get(path, [&] { return openOrDiscard(path); }))
            files.push_back(std::move(file));
    }
    return files;
}

std::vector<IdxSearchController::SpelledFiles>
IdxSearchController::bySpellings(const QString& text, const Files& files) {
    const EncodedCString plausible = plausibleCString(text);
    const QByteArrayList common = spellingsOf(text, plausible);
    std::vector<SpelledFiles> sets;
    for (const std::shared_ptr<IdxFile>& file : files) {
        // A Japanese or Korean file holds its words in its own encoding, whatever the installed
        // encodings are. No other spelling can meet them, and its bytes would be read in pairs as
        // that encoding's characters: a "(" or ")" taken into a word leaves a boolean query's
        // fences unbalanced.
        IdxTextEncoder words(file->builtWith());
        QByteArrayList spellings = common;
        if (!words.isWestern())
            spellings = {QByteArray::fromStdString(words.encode(composed(text)))};
        const auto set = std::find_if(sets.begin(), sets.end(), [&](const SpelledFiles& each) {
            return each.spellings == spellings;
        });
        if (set == sets.end())
            sets.push_back({std::move(spellings), {file}});
        else
            set->files.push_back(file);
    }
    return sets;
}

IdxFileSet& IdxSearchController::updateAccessor(const Files& files) {
    const auto known = std::find_if(_recentSets.begin(), _recentSets.end(),
                                    [&](const IdxFileSet& set) { return set.files() == files; });
    if (known != _recentSets.end())
        _recentSets.splice(_recentSets.begin(), _recentSets, known);
    else
        _recentSets.emplace_front(files);
    if (_recentSets.size() > kMostRecentSets)
        _recentSets.pop_back();
    return _recentSets.front();
}

SearchResults IdxSearchController::search(const Files& files, std::string_view text,
                                          std::uint32_t maxHits) {
    if (auto results = unlessDamaged([&] { return updateAccessor(files).search(text, maxHits); }))
        return *std::move(results);

    // One accessor serves all the files, so the damaged ones show only when each is tried alone.
    // The damage may be in a stored accessor block, too.
    const auto searchAfresh = [&](const Files& some) {
        return unlessDamaged(
            [&] { return IdxFileSet(some, IdxFileSet::Norms::Computed).search(text, maxHits); });
    };
    Files sound;
    for (const std::shared_ptr<IdxFile>& file : files) {
        if (searchAfresh({file}))
            sound.push_back(file);
    }
    return sound.empty() ? SearchResults() : searchAfresh(sound).value_or(SearchResults());
}

} // namespace vandrel
