/*
 * Checks stored preferences against the files they are written to, and the diagnostic switches
 * that depend on a preference. A value is visible in the process as soon as it is set and reaches
 * the disk with synchronize, which merges the changed keys into what the file holds by then. The
 * preference tests use separate domains so that they do not see each other's values.
 */
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "support/Desktop.h"

#include <vandrel/Preferences.h>

#include <gmock/gmock.h>

#include <QDir>

#include <sys/wait.h>
#include <unistd.h>

namespace vandrel {
namespace {

QString fileOf(const Preferences& preferences) {
    return test::homePath() + "/.config/" + preferences.domain() + ".plist";
}

TEST(Preferences, ChangesAreSeenAtOnceAndWrittenBySynchronize) {
    Preferences preferences("org.example.pending");
    preferences.setValue("Size", 3);
    // A second object of the same domain sees the unsaved 3, so pending changes belong to the
    // domain and not to the object.
    EXPECT_EQ(Preferences("org.example.pending").integerValue("Size"), 3);
    EXPECT_EQ(Preferences("org.example.other").integerValue("Size"), 0);
    EXPECT_FALSE(QFile::exists(fileOf(preferences)));

    // Meanwhile another process stores a key of its own.
    writeFileInPlace(fileOf(preferences), serializePropertyList(QVariantMap{{"Theirs", "x"}}));
    ASSERT_TRUE(preferences.synchronize());
    EXPECT_EQ(readPropertyListDictionary(fileOf(preferences)),
              (QVariantMap{{"Size", 3}, {"Theirs", "x"}}));

    // An invalid value removes the key. The removal has to be remembered as a change, or the merge
    // would bring Size back from the file.
    preferences.setValue("Size", {});
    EXPECT_FALSE(preferences.value("Size").isValid());
    ASSERT_TRUE(preferences.synchronize());
    EXPECT_EQ(readPropertyListDictionary(fileOf(preferences)), (QVariantMap{{"Theirs", "x"}}));
}

TEST(Preferences, AreWrittenInPlaceOfALinkAndNotThroughIt) {
    Preferences preferences("org.example.linked");
    const QString elsewhere = test::homePath() + "/elsewhere.plist";
    const QByteArray theirs = serializePropertyList(QVariantMap{{"Theirs", "x"}});
    writeFileInPlace(elsewhere, theirs);
    QDir().mkpath(test::homePath() + "/.config");
    ASSERT_TRUE(QFile::link(elsewhere, fileOf(preferences)));

    preferences.setValue("Size", 3);
    // Theirs is read through the link and kept, but the link itself is replaced by a regular file,
    // which leaves the target's bytes alone.
    ASSERT_TRUE(preferences.synchronize());
    EXPECT_FALSE(QFileInfo(fileOf(preferences)).isSymLink());
    EXPECT_EQ(readPropertyListDictionary(fileOf(preferences)),
              (QVariantMap{{"Size", 3}, {"Theirs", "x"}}));
    EXPECT_EQ(readRegularFile(elsewhere), theirs);
}

TEST(Preferences, ProcessesThatWriteOneDomainAtOnceKeepAllTheirChanges) {
    constexpr int kProcesses = 4;
    constexpr int kChanges = 20;
    for (int process = 0; process < kProcesses; ++process) {
        if (fork() != 0)
            continue;
        for (int change = 0; change < kChanges; ++change) {
            // Every change is a full round of reading, merging and writing that competes with the
            // other processes. Keys such as "2.7" occur once, so a lost update leaves fewer than 4
            // * 20 = 80 entries.
            Preferences preferences("org.example.shared");
            preferences.setValue(QString("%1.%2").arg(process).arg(change), change);
            if (!preferences.synchronize())
                _exit(1);
        }
        // Leaves without returning into the test runner and without flushing output buffers
        // inherited from the parent.
        _exit(0);
    }
    int status = 0;
    while (wait(&status) > 0)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readPropertyListDictionary(fileOf(Preferences("org.example.shared")))
                  .value_or(QVariantMap())
                  .size(),
              kProcesses * kChanges);
}

TEST(Preferences, AValueOfAnotherTypeCountsAsAbsent) {
    Preferences preferences("org.example.types");
    preferences.setValue("Word", "large");
    preferences.setValue("No", "NO");
    preferences.setValue("One", 1);
    ASSERT_TRUE(preferences.synchronize());

    EXPECT_EQ(preferences.integerValue("Word"), 0);
    EXPECT_EQ(preferences.optionalBoolValue("Word"), std::nullopt);
    EXPECT_EQ(preferences.optionalBoolValue("No"), false);
    EXPECT_EQ(preferences.optionalBoolValue("One"), true);
}

TEST(Preferences, AStoredValueHoldsOverTheDefault) {
    Preferences preferences("org.example.defaults");
    preferences.registerDefault("Online", true);
    EXPECT_TRUE(preferences.boolValue("Online"));
    // A stored false must be told apart from no value, or the default would win.
    preferences.setValue("Online", false);
    EXPECT_FALSE(preferences.boolValue("Online"));
}

TEST(Preferences, ADamagedFileIsWrittenOverAndAFailedWriteIsReported) {
    Preferences damaged("org.example.damaged");
    writeFileInPlace(fileOf(damaged), "<plist><dict><key>");
    damaged.setValue("Size", 2);
    EXPECT_TRUE(damaged.synchronize());
    EXPECT_EQ(damaged.integerValue("Size"), 2);

    Preferences blocked("org.example.blocked");
    // A folder at the file's path makes the write fail. The value stays set in memory all the
    // same.
    QDir().mkpath(fileOf(blocked));
    blocked.setValue("Size", 2);
    EXPECT_FALSE(blocked.synchronize());
    EXPECT_EQ(blocked.integerValue("Size"), 2);
}

TEST(Diagnostics, TheSwitchesChangeOnlyWhenTheyAreRead) {
    const test::LogCapture log;
    {
        const test::ScopedHostPreference debugging(kDebuggingPreference, true);
        debugLog("before");
        readDiagnosticSwitches();
        debugLog("100% \"on\"");
        EXPECT_FALSE(timingEnabled());
    }
    // Needed after the scope has ended, or debugging would stay on; that "after" is missing from
    // the log shows that it is off.
    readDiagnosticSwitches();
    debugLog("after");
    EXPECT_THAT(log.lines(), testing::ElementsAre("100% \"on\""));
}

} // namespace
} // namespace vandrel
