#pragma once

#include "toolkit/index/IndexFixture.h"

namespace vandrel::test {

/// Enough for sets of several pages, and for a block of postings.
inline constexpr std::uint32_t LargeDocCount = 130;
/// Few enough that a change can be made once for each allocation in it.
inline constexpr std::uint32_t SmallDocCount = 4;

enum class Change { Add, Delete, Rename, Merge, Compact };

inline const auto EveryChange =
    testing::Values(Change::Add, Change::Delete, Change::Rename, Change::Merge, Change::Compact);
std::string NameOfChange(const testing::TestParamInfo<Change>& info);

/// A combined index, as the bytes of its file, and one change to it.
class IndexChanges : public IndexFixture, public testing::WithParamInterface<Change> {
protected:
    /// Commits `docCount` documents, which all hold one word, and the deletion of one of them. Then
    /// it tries the change out, to learn `oldContent` and `newContent`.
    void Prepare(std::uint32_t docCount);

    void CloseIndex();
    /// Makes the change and commits it. A compaction, which commits as it goes, follows a deletion.
    void MakeChange();

    /// All that a reader can see of the index in `image`, after Validate() has passed it.
    std::string ContentOf(const std::string& image);
    /// Whether the index in `image` has its old content or its new one.
    testing::AssertionResult IsOldOrNew(const std::string& image);

    std::string oldImage;
    std::string oldContent;
    std::string newContent;

private:
    TermIndex* source = nullptr;
};

} // namespace vandrel::test
