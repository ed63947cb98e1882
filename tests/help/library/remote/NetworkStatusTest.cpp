/*
 * Checks how simulated reachability flags become the registry's connected state, the log line and
 * the stricter answer of `checkInternetConnection`. The last test covers the application that
 * `connectToInternet` starts.
 */
#include "help/library/remote/Connection.h"
#include "platform/desktop/Reachability.h"
#include "support/Installation.h"

#include <gmock/gmock.h>

#include <QFile>

namespace vandrel::test {
namespace {

class NetworkStatusTest : public testing::Test, public Installation {
protected:
    // The simulated flags are not part of the fixture, so they are reset for the tests that
    // follow.
    ~NetworkStatusTest() override { simulateReachability(0); }
};

TEST_F(NetworkStatusTest, StartsConnectedWithAccessOffAndFollowsTheFlags) {
    simulateReachability(2);
    EXPECT_TRUE(registry().isConnected());
    EXPECT_FALSE(registry().allowNetworkAccess());

    const ScopedHostPreference debugging("LumendexDebugging", true);
    // Being connected and checking out differ: 2 + 4 is connected but does not check out, and
    // adding 8 makes it do so.
    const struct {
        ReachabilityFlags flags;
        QString letters;
        bool connected, checksOut;
    } cases[] = {
        {4, "--c----", false, false},       {8, "---C---", true, false},
        {16, "----i--", false, false},      {2 + 4, "-rc----", true, false},
        {2 + 4 + 8, "-rcC---", true, true}, {1 + 2 + 65536, "tr---l-", true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.flags);
        const LogCapture log;
        simulateReachability(test.flags);
        // The change arrives later, and its log line is the sign that the state below can be read.
        ASSERT_TRUE(waitUntil([&] { return !log.lines().isEmpty(); }));
        EXPECT_EQ(log.lines().back(), "kb.orvex.invalid reachability: " + test.letters);
        EXPECT_EQ(registry().isConnected(), test.connected);
        EXPECT_EQ(checkInternetConnection(), test.checksOut);
    }
}

TEST_F(NetworkStatusTest, ASystemThatCannotSayIsOffline) {
    simulateReachability(std::nullopt);
    EXPECT_FALSE(registry().isConnected());
    EXPECT_FALSE(checkInternetConnection());
}

TEST_F(NetworkStatusTest, ConnectingOpensTheConnectionApplicationOnceItIsInstalled) {
    qputenv("VANDREL_NETWORK_APP", "org.example.Connect");
    const LogCapture log;
    // Without a desktop entry for the named application the call does nothing and logs nothing.
    connectToInternet();
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    const QString mark = homePath() + "/connected";
    writeFile(homePath() + "/.local/share/applications/org.example.Connect.desktop",
              "[Desktop Entry]\nExec=touch \"" + mark.toUtf8() + "\"\n");
    connectToInternet();
    qunsetenv("VANDREL_NETWORK_APP");
    // The application runs as a process of its own, so its mark may appear only after the call has
    // returned.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(mark); }));
}

} // namespace
} // namespace vandrel::test
