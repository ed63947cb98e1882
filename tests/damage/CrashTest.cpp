/*
 * Lets the power fail after each recorded step of a change to a large index, and expects each file
 * this can leave to hold the whole old content or the whole new one.
 */
#include "IndexChanges.h"
#include "RecordingDisk.h"

namespace vandrel::test {
namespace {

using CrashTest = IndexChanges;

TEST_P(CrashTest, LeavesTheOldIndexOrTheNewOne) {
    Prepare(LargeDocCount);
    const RecordingDisk disk(oldImage);
    ReopenIndex();
    MakeChange();
    CloseIndex();

    // Many crash points leave the same bytes, and opening and validating an image once is enough.
    std::set<std::string> checked;
    for (std::size_t steps = 0; steps < disk.StepCount(); ++steps) {
        for (const std::string& image : disk.ImagesAfterCrash(steps)) {
            if (checked.insert(image).second) {
                ASSERT_TRUE(IsOldOrNew(image)) << "after " << steps << " steps";
            }
        }
    }
    // By now the commit has returned, so the old content no longer passes.
    for (const std::string& image : disk.ImagesAfterCrash(disk.StepCount()))
        EXPECT_EQ(ContentOf(image), newContent) << "a commit that had returned was lost";
    RecordProperty("images", checked.size());
}

INSTANTIATE_TEST_SUITE_P(, CrashTest, EveryChange, NameOfChange);

} // namespace
} // namespace vandrel::test
