/*
 * Repeats a change to an index with a later operation failing each time, until a run gets through
 * without a failure. Each failure has to be raised with the expected error, and the closed file
 * must then hold the old content or the new one. Prepare() has to come first, since it sets the
 * image that each round starts from and both contents.
 */
#include "Faults.h"
#include "IndexChanges.h"
#include "RecordingDisk.h"

#include <gmock/gmock.h>

namespace vandrel::test {
namespace {

class FailedChangeTest : public IndexChanges {
protected:
    /// This must never commit half a change. A merge may be taken up again, and so must be first.
    void CarryOnRegardless() {
        if (GetParam() == Change::Merge)
            Raised([&] { MakeChange(); });
        Commit();
    }

    template <class Faults>
    void FailEachOperationInTurn(const testing::Matcher<const std::string&>& expectedError) {
        std::set<std::string> checked;
        for (std::ptrdiff_t count = 0;; ++count) {
            const RecordingDisk disk(oldImage);
            Faults faults;
            std::string raised;
            bool isOpen = false;
            const bool hasFailed = RunWithFault(faults, count, [&] {
                raised = Raised([&] {
                    ReopenIndex();
                    isOpen = true;
                    MakeChange();
                });
            });
            // A failure during the opening leaves no index to carry on with. The fault is off
            // again here, and only what this does to the file matters, not what it raises.
            if (isOpen)
                Raised([&] { CarryOnRegardless(); });
            CloseIndex();

            // With three operations, counts 0, 1 and 2 each fail one and count 3 fails none, so
            // `count` is now the number of operations tried.
            if (!hasFailed) {
                EXPECT_EQ(ContentOf(disk.Image()), newContent);
                RecordProperty("faults", count);
                return;
            }
            ASSERT_THAT(raised, expectedError) << "at " << count;
            if (checked.insert(disk.Image()).second) {
                ASSERT_TRUE(IsOldOrNew(disk.Image())) << "at " << count;
            }
        }
    }
};

TEST_P(FailedChangeTest, AFailedFileOperationIsRaisedAndSpoilsNothing) {
    Prepare(LargeDocCount);
    FailEachOperationInTurn<FaultyFileSystem>(testing::StartsWith("KSEr"));
}

TEST_P(FailedChangeTest, AFailedAllocationIsRaisedAndSpoilsNothing) {
    Prepare(SmallDocCount);
    FailEachOperationInTurn<FaultyAllocator>(
        testing::AllOf(testing::StartsWith("KRVA"), IsOutOfMemory()));
}

INSTANTIATE_TEST_SUITE_P(, FailedChangeTest, EveryChange, NameOfChange);

} // namespace
} // namespace vandrel::test
