/*
 * Builds a help bundle out of plain files in a temporary folder and checks which file a resource
 * name, or which text a key, resolves to. The fixture writes the files with add, sets the global
 * language list with prefer and opens the bundle anew for every lookup.
 */
#include "platform/desktop/Bundle.h"

#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <vandrel/Preferences.h>

#include <gtest/gtest.h>

namespace vandrel {
namespace {

class BundleTest : public testing::Test {
protected:
    // The language list is global to the process, so one left behind would steer the lookups of
    // later tests.
    ~BundleTest() override { prefer({}); }

    static void prefer(const QStringList& languages) {
        Preferences::global().setValue("OrvexLanguages", languages);
    }

    Bundle bundle() const { return Bundle::atPath((_folder / "Mail.help").c_str()).value(); }
    void add(const std::string& name, const std::string& bytes = "") {
        _folder.Write("Mail.help/" + name, bytes);
    }
    QString find(const QString& name) const {
        return bundle().pathForResource(name).section("Mail.help/", 1);
    }

private:
    test::TempFolder _folder;
};

TEST_F(BundleTest, ChoosesTheLanguageFolderByCodeOrName) {
    for (const std::string language : {"Dutch", "English", "German", "pt", "pt_BR", "fr-CA"})
        add(language + ".lproj/index.html");
    // Earlier languages win: "de-AT" falls back to German before "nl" is tried, while "sv" has no
    // folder and gives way to Dutch. With no match at all, English is taken.
    const std::pair<QStringList, const char*> cases[] = {
        {{"de-AT", "nl"}, "German"}, {{"sv", "nl"}, "Dutch"}, {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt"},           {{"French"}, "fr-CA"},   {{"sv"}, "English"},
    };
    for (const auto& [languages, folder] : cases) {
        prefer(languages);
        EXPECT_EQ(find("index.html"), QString(folder) + ".lproj/index.html");
    }
}

TEST_F(BundleTest, LooksInItsOwnFolderFirstAndInAnyLanguageLast) {
    add("shared.html");
    add("en.lproj/shared.html");
    add("ja.lproj/only.html");
    EXPECT_EQ(find("shared.html"), "shared.html");
    EXPECT_EQ(find("only.html"), "ja.lproj/only.html");
    EXPECT_EQ(find("missing.html"), "");
}

TEST_F(BundleTest, ANameThatLeadsOutFindsNothing) {
    add("en.lproj/index.html");
    add("../secret.html");
    // The full path is compared here because find would turn a path without "Mail.help/" into an
    // empty string and so hide a wrong hit.
    EXPECT_EQ(bundle().pathForResource("../secret", "html"), "");
    EXPECT_EQ(bundle().pathForResource("en.lproj/../../secret.html"), "");
}

TEST_F(BundleTest, ATextComesFromThePreferredTableOnly) {
    add("en.lproj/Localizable.plist", "<plist><dict/></plist>");
    add("de.lproj/Localizable.plist",
        "<plist><dict><key>Cancel</key><string>Abbrechen</string></dict></plist>");
    // Nothing is found although the German table has the key: other languages' tables are not
    // searched.
    EXPECT_EQ(bundle().localizedString("Cancel"), std::nullopt);
    prefer({"de"});
    EXPECT_EQ(bundle().localizedString("Cancel"), "Abbrechen");
}

} // namespace
} // namespace vandrel
