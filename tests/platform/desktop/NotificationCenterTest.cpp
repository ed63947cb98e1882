/*
 * Registers callbacks with the process-wide center, posts notifications and records what was
 * heard. The callbacks capture locals by reference, so the observations are declared after those
 * locals and are destroyed before them.
 */
#include "support/Desktop.h"

#include <vandrel/NotificationCenter.h>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace vandrel {
namespace {

using testing::ElementsAre;

NotificationCenter& center() {
    return NotificationCenter::shared();
}

TEST(NotificationCenter, DeliversByNameAndSenderInOrderOfObserving) {
    // Senders are told apart by address, so two equal integers count as two windows.
    const int window = 0;
    const int otherWindow = 0;
    QStringList heard;
    const auto any = center().observe("Moved", [&](const Notification& notification) {
        heard << "any " + notification.userInfo.value("To").toString();
    });
    const auto one =
        center().observe("Moved", &window, [&](const Notification&) { heard << "one"; });

    center().post("Moved", &window, {{"To", "a"}});
    center().post("Moved", &otherWindow, {{"To", "b"}});
    center().post("Closed", &window);

    EXPECT_THAT(heard, ElementsAre("any a", "one", "any b"));
}

TEST(NotificationCenter, AnObservationEndedDuringAPostHearsNoMore) {
    QStringList heard;
    Observation first;
    Observation second;
    first = center().observe("Ping", [&](const Notification&) {
        // Ending its own observation must not wait for the running call, which would never return.
        // The callable must also stay alive, since its last line still uses a capture. The nested
        // post reaches nobody.
        first = {};
        second = {};
        center().post("Ping");
        heard << "first";
    });
    second = center().observe("Ping", [&](const Notification&) { heard << "second"; });

    center().post("Ping");

    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST(NotificationCenter, StoppingWaitsForACallOnAnotherThread) {
    std::atomic<bool> entered = false;
    std::atomic<bool> returned = false;
    auto observation = center().observe("Done", [&](const Notification&) {
        entered = true;
        entered.notify_one();
        // The pause leaves time for stop to return too early if it did not wait for this callback.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        returned = true;
    });
    const std::jthread poster([] { center().post("Done"); });

    entered.wait(false);
    observation.stop();

    EXPECT_TRUE(returned);
}

} // namespace
} // namespace vandrel
