#pragma once

#include "help/search/idx/IdxFile.h"
#include "toolkit/query/inverted/InvertedAccessor.h"

#include <vandrel/SearchResult.h>

#include <vector>

namespace vandrel {

/// Whether the text holds one of "+|!()" as a character of its own in the system's script.
bool isBooleanQuery(std::string_view text);

/// Open idx files that are searched as one, so that their scores can be compared. It raises what
/// the toolkit raises.
class IdxFileSet {
public:
    using Files = std::vector<std::shared_ptr<IdxFile>>;

    /// Whether the documents' lengths may be taken from the first file's accessor block, when that
    /// was made for just these files, or are read from the documents' records.
    enum class Norms { StoredIfFitting, Computed };

    explicit IdxFileSet(Files files, Norms norms = Norms::StoredIfFitting);

    const Files& files() const { return _files; }

    SearchResults search(std::string_view text, std::uint32_t maxHits);

private:
    /// Tells apart the pages of different folders, which may have the same stored path and date:
    /// many books have an "English.lproj:index.html".
    class Accessor final : public InvertedAccessor {
    public:
        using InvertedAccessor::InvertedAccessor;

        bool HitLessThan(const QXIndex* indexA, const QXDoc& a, const QXIndex* indexB,
                         const QXDoc& b) const override;
        bool HitEqual(const QXIndex* indexA, const QXDoc& a, const QXIndex* indexB,
                      const QXDoc& b) const override;
    };

    SearchResults OutputSearchResults(const RankedHits& hits) const;
    std::optional<SearchResult> OutputHitResult(const RankedHit& hit, BookFinder& books) const;

    Files _files;
    Accessor _accessor;
};

} // namespace vandrel
