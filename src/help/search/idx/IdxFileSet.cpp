/*
 * Runs a query over several open index files through one accessor and turns the ranked hits into
 * search results. The constructor prepares the accessor and sets its boolean operators, which have
 * to be the same characters that isBooleanQuery looks for, since that test picks the kind of
 * search. Each hit is then traced back to its file, which supplies the page URL and the index
 * path.
 */
#include "help/search/idx/IdxFileSet.h"

#include "help/search/BookFinder.h"
#include "help/search/ResultDictionary.h"
#include "help/search/idx/HelpTRECResult.h"
#include "platform/os/Script.h"
#include "toolkit/html/TRECTextFolderCorpus.h"

#include <algorithm>

namespace vandrel {

namespace {

constexpr std::uint32_t kTermsPerHit = 6;

std::vector<InvertedIndex*> indexesOf(const IdxFileSet::Files& files) {
    std::vector<InvertedIndex*> indexes;
    for (const std::shared_ptr<IdxFile>& file : files)
        indexes.push_back(&file->index());
    return indexes;
}

// The cast is unchecked: it relies on the index having been made over a TRECTextFolderCorpus, as
// openEnglishIndex does.
os::FolderID folderOf(const QXIndex* index) {
    return static_cast<const TRECTextFolderCorpus&>(index->GetCorpus()).GetRootDirID();
}

QByteArray toBytes(std::string_view bytes) {
    return {bytes.data(), std::ssize(bytes)};
}

} // namespace

bool isBooleanQuery(std::string_view text) {
    const os::Script script = os::SystemScript();
    for (std::size_t position = 0; position < text.size(); ++position) {
        // The second byte of a two-byte character is skipped, since it can equal an operator: in
        // Shift-JIS it may be 0x7C, the code of "|".
        if (os::IsLeadByte(static_cast<std::uint8_t>(text[position]), script))
            ++position;
        else if (std::string_view("(|+!)").find(text[position]) != std::string_view::npos)
            return true;
    }
    return false;
}

bool IdxFileSet::Accessor::HitLessThan(const QXIndex* indexA, const QXDoc& a, const QXIndex* indexB,
                                       const QXDoc& b) const {
    // The folder decides only between documents that are otherwise equal. This keeps the order in
    // step with HitEqual: two equal documents in different folders are ordered one before the
    // other, not taken for the same hit.
    return a.LessThan(b) || (folderOf(indexA) < folderOf(indexB) && a.Equal(b));
}

bool IdxFileSet::Accessor::HitEqual(const QXIndex* indexA, const QXDoc& a, const QXIndex* indexB,
                                    const QXDoc& b) const {
    return folderOf(indexA) == folderOf(indexB) && a.Equal(b);
}

// `_accessor` is built from `_files`, so `_files` must stay declared before it. The accessor gets
// bare pointers to the indexes, and the shared pointers in `_files` keep those alive for as long
// as the set exists.
IdxFileSet::IdxFileSet(Files files, Norms norms)
    : _files(std::move(files)), _accessor(indexesOf(_files)) {
    if (norms == Norms::StoredIfFitting && _accessor.IsInitializationValid())
        _accessor.Initialize();
    else
        _accessor.InitializeInMemory();
    _accessor.SetShortlisting(true);
    _accessor.SetBooleanAndOperator('+');
    _accessor.SetBooleanOrOperator('|');
    _accessor.SetBooleanNotOperator('!');
    _accessor.SetBooleanLeftFence('(');
    _accessor.SetBooleanRightFence(')');
}

SearchResults IdxFileSet::search(std::string_view text, std::uint32_t maxHits) {
    return OutputSearchResults(isBooleanQuery(text)
                                   ? _accessor.RankedSearchBoolean(text, maxHits)
                                   : _accessor.RankedSearch(text, {}, maxHits, kTermsPerHit));
}

SearchResults IdxFileSet::OutputSearchResults(const RankedHits& hits) const {
    SearchResults results;
    results.reserve(std::ssize(hits));
    BookFinder books;
    for (const std::unique_ptr<RankedHit>& hit : hits) {
        if (std::optional<SearchResult> result = OutputHitResult(*hit, books))
            results.append(std::move(*result));
    }
    return results;
}

std::optional<SearchResult> IdxFileSet::OutputHitResult(const RankedHit& hit,
                                                        BookFinder& books) const {
    const HelpTRECResult page(hit);
    // The index is matched by address, so the hit must come from this set's own accessor; a hit of
    // an unknown index gives no result.
    const auto file = std::find_if(_files.begin(), _files.end(), [&](const auto& candidate) {
        return &candidate->index() == page.GetIndex();
    });
    if (file == _files.end())
        return std::nullopt;
    const ResultDictionary dictionary{
        .url = (*file)->pageOfDocument(page.GetFullRelativePath()),
        .score = hit.GetScore(),
        .title = toBytes(page.GetBookTitle()),
        .abstract = page.GetAbstract().empty() ? QVariant() : toBytes(page.GetAbstract()),
        .index = (*file)->path(),
    };
    return SearchResult::searchResultWithDictionary(dictionary, books);
}

} // namespace vandrel
