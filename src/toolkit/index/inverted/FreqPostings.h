#pragma once

#include "toolkit/index/FreqPosting.h"
#include "toolkit/storage/QXStorage.h"

#include <span>

// Runs of postings in ascending document id, and their stored forms.

namespace vandrel {

class BitArray;
class QXInputBlock;
class QXOutputBlock;

using FreqPostings = QXVector<FreqPosting>;

/// The bytes of a posting block's header.
inline constexpr std::uint32_t FreqPostingsBlockOverhead = 8;

/// The stored size of `posting`: after `previous`, or as the first of a run.
std::uint32_t FreqPostingStoreSize(FreqPosting posting, FreqPosting previous = {});
std::uint32_t FreqPostingsStoreSize(std::span<const FreqPosting> postings);
void FreqPostingsStore(std::span<const FreqPosting> postings, QXOutputBlock& out);
/// Raises IndexInvalid unless the ids strictly rise from 1 and every frequency is at least 1.
FreqPostings FreqPostingsRestore(std::uint32_t count, QXInputBlock& in);

FreqPostings FreqPostingsCopy(std::span<const FreqPosting> postings);
/// Raises IndexInvalid unless `more` lies above `postings`.
void FreqPostingsAppend(FreqPostings& postings, std::span<const FreqPosting> more);
/// Drops the postings whose documents are marked in `docs`.
void FreqPostingsRemove(FreqPostings& postings, const BitArray& docs);
/// Adds `offset` to every document id.
void FreqPostingsRename(std::span<FreqPosting> postings, DocID offset);

/// Whether `docs` marks `docID`; an id beyond its length is not marked.
bool IsMarked(const BitArray& docs, DocID docID);

/// The postings that go into one block, and that block's size in bytes.
struct FreqPostingsPage {
    std::span<const FreqPosting> postings;
    std::uint32_t size;
};

/// The longest run from the front of `postings` that fits a block. There must be at least one.
FreqPostingsPage FreqPostingsPaginate(std::span<const FreqPosting> postings);
void FreqPostingsStoreBlock(QXStorage& storage, BlockID block, FreqPostingsPage page, BlockID next);

struct FreqPostingsBlock {
    FreqPostings postings;
    BlockID next; ///< 0 in the last block of a chain.
};

/// Raises IndexInvalid for a block without postings.
FreqPostingsBlock FreqPostingsRestoreBlock(QXStorage& storage, BlockID block);

} // namespace vandrel
