/*
 * Checks where the framework keeps its folders, preferences and strings, using the test's home
 * folder and a data folder named by an environment variable. Lookups are compared before and after
 * the folders exist, and preferences are read back through a new object as well as from the file
 * on disk.
 */
#include "help/library/util/FrameworkPrefs.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/PropertyList.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <vandrel/FindFolder.h>
#include <vandrel/LocalizedStringAccessor.h>

#include <gtest/gtest.h>

#include <QScopeGuard>

namespace vandrel {
namespace {

// Depends on a home folder in which the Help folder has not been made yet: the lookups must return
// empty results and not create it as they go.
TEST(HelpFolders, TheUsersHelpFolderIsMadeOnlyOnRequest) {
    const QString folder = test::homePath() + "/.local/share/vandrel/Help";
    EXPECT_EQ(GetPathToUserHelpFolder(), "");
    EXPECT_EQ(GetPathToHelpCenter(), "");
    EXPECT_TRUE(GetURLToHelpCenter().isEmpty());

    ASSERT_TRUE(CreateUserHelpFolder());
    EXPECT_EQ(GetURLToHelpCenter(), QUrl::fromLocalFile(folder + "/Help Center"));
    EXPECT_EQ(GetPathToUserHelpPlist(), test::homePath() + "/.config/com.orvex.help.plist");
    EXPECT_EQ(GetPathToUserCacheFolder(), test::homePath() + "/.cache");
}

TEST(HelpFolders, TheInstalledHelpFoldersAreMadeWhenMissing) {
    const test::TempFolder data;
    const QString root = data.Path().c_str();
    qputenv("VANDREL_DATA_DIR", data.Path().c_str());
    // Unsets the variable however the test ends, so later tests in this process do not see a
    // folder that is already gone.
    const auto restore = qScopeGuard([] { qunsetenv("VANDREL_DATA_DIR"); });

    EXPECT_EQ(GetPathToSystemHelpFolder(), root + "/Help");
    // A plain file with the folder's name makes creation impossible, and the result is an empty
    // path.
    data.Write("InternalHelp", "a file in the way");
    EXPECT_EQ(GetPathToInternalHelpFolder(), "");
    // The last argument asks for creation: without it a missing folder gives an empty URL, with it
    // the folder's URL. The other first argument gives an empty URL even then.
    EXPECT_TRUE(CreateNSURLFromFindFolderResult(-32766, 0x64657668, false).isEmpty());
    EXPECT_EQ(CreateNSURLFromFindFolderResult(-32766, 0x64657668, true),
              QUrl::fromLocalFile(root + "/DeveloperHelp"));
    EXPECT_TRUE(CreateNSURLFromFindFolderResult(-32763, 0x64657668, true).isEmpty());
}

TEST(FrameworkPrefs, AreKeptInTheFrameworksOwnDomain) {
    // Each line uses a new FrameworkPrefs, so the value has to travel through shared storage and
    // not through one object.
    FrameworkPrefs().setValueForKey(3, USER_PREFERRED_FONT_SIZE_KEY);
    ASSERT_TRUE(FrameworkPrefs().synchronize());

    EXPECT_EQ(FrameworkPrefs().getIntegerValueForKey(USER_PREFERRED_FONT_SIZE_KEY), 3);
    EXPECT_EQ(readPropertyListDictionary(test::homePath() + "/.config/com.orvex.vandrel.plist"),
              (QVariantMap{{"UserPreferredFontSizeKey", 3}}));
}

TEST(LocalizedStrings, FallBackToTheGivenValueAndThenTheKey) {
    const auto& strings = LocalizedStringAccessor::sharedLocalizedStringAccessor();
    // A known key ignores the fallback "x". An unknown one returns it, and localized(), which is
    // given no fallback, returns the key itself.
    EXPECT_EQ(strings._localizedStringFromVandrelBundleForKey("Help Center Title", "x"),
              "Help Center");
    EXPECT_EQ(strings._localizedStringFromVandrelBundleForKey("Tell me more", "x"), "x");
    EXPECT_EQ(localized("Tell me more"), "Tell me more");
}

} // namespace
} // namespace vandrel
