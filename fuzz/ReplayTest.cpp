/*
 * Runs each fuzz target over its seeds and over the saved finds whose file extension is the
 * target's name. Passing means that the process survives, and that each find stays within limits
 * of processor time and SQLite memory.
 */
#include "Target.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>

namespace vandrel::fuzz {
namespace {

namespace fs = std::filesystem;

class Replay : public testing::TestWithParam<NamedTarget> {
protected:
    const test::LogCapture log;
    const std::unique_ptr<Target> target = GetParam().make();
};

TEST_P(Replay, SurvivesItsSeedsAndEveryPastFind) {
    for (const QByteArray& seed : target->seeds())
        target->run(seed.toStdString());

    for (const auto& find : fs::directory_iterator(VANDREL_FUZZ_FINDS)) {
        if (find.path().extension() != "." + std::string(GetParam().name))
            continue;
        const std::clock_t start = std::clock();
        target->run(test::ReadFile(find));
        EXPECT_LT(std::clock() - start, 2 * CLOCKS_PER_SEC) << find;
        // Reading the mark also resets it, so that one find's peak is not charged to the next. The
        // first reading still includes the seeds. The limit is 256 MiB.
        EXPECT_LT(sqlite3_memory_highwater(/*resetFlag=*/1), 256 << 20) << find;
    }
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(allTargets().begin(), allTargets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vandrel::fuzz
