/*
 * Checks the watching of a host's reachability and the finding and starting of installed
 * applications. Their effects arrive after the call has returned, so the tests wait for a
 * condition.
 */
#include "platform/desktop/Applications.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Reachability.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <QDir>

namespace vandrel {
namespace {

TEST(Reachability, AWatchHearsOfChangesFromTheEventLoop) {
    std::vector<ReachabilityFlags> heard;
    const auto watch =
        ReachabilityWatch::start("host", [&](auto flags) { heard.push_back(flags); });
    EXPECT_EQ(watch->flags(), 0U);

    simulateReachability(reachability::kReachable);
    simulateReachability(reachability::kReachable);
    // Nothing may be heard before the event loop runs, and the two equal reports must end up as a
    // single callback.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(test::waitUntil([&] { return !heard.empty(); }));
    simulateReachability(0);
    ASSERT_TRUE(test::waitUntil([&] { return heard.size() > 1; }));

    EXPECT_THAT(heard, testing::ElementsAre(reachability::kReachable, 0U));
    EXPECT_EQ(ReachabilityWatch::start("", {}), nullptr);
}

TEST(Applications, StartsTheMainCommandOfAnInstalledEntry) {
    const QString folder = test::homePath() + "/.local/share/applications";
    const QString mark = test::homePath() + "/was started";
    QDir().mkpath(folder);
    // The path contains a space, so ignoring the quotes would create "was" instead of "was
    // started". The Exec of the second group must not replace the first, since false creates no
    // file.
    writeFileInPlace(folder + "/org.example.Connect.desktop",
                     "[Desktop Entry]\nName=Connect\nExec = touch \"" + mark.toUtf8() +
                         "\" %U\n[Desktop Action Other]\nExec=false\n");

    EXPECT_EQ(findApplication("org.example.Missing"), "");
    EXPECT_FALSE(launchApplication(""));
    ASSERT_TRUE(launchApplication(findApplication("org.example.Connect")));
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(mark); }));
}

} // namespace
} // namespace vandrel
