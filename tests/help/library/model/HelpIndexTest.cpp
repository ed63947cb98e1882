/*
 * Writes index files of both kinds, archives and block storages, and reads back the two facts
 * HelpIndex takes from them: the remote root and whether network files are preferred. The
 * fixture's helpers write a file and open it at once, and the file's name decides how it is read.
 * Damaged files must give defaults or what was read so far, with a line in the log and no
 * exception.
 */
#include "help/library/model/IndexFormat.h"
#include "platform/desktop/Archive.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <vandrel/HelpIndex.h>

#include <gmock/gmock.h>

#include <map>

namespace vandrel {
namespace {

using namespace std::string_literals;
using Facts = std::pair<QString, bool>;

class HelpIndexTest : public testing::Test {
protected:
    static Facts factsOf(const std::filesystem::path& path) {
        const HelpIndex index(path.c_str());
        return {index.remoteRoot(), index.networkFilesPreferred()};
    }

    // The archive always prefers network files, so a false in the second fact shows that the
    // preference was not taken from it at all.
    Facts archived(const QVariant& use, const QVariant& root, const char* name = "A.helpindex") {
        const QByteArray bytes = archiveDictionary({{DWI_USE_REMOTE_ROOT, use},
                                                    {DWI_REMOTE_ROOT, root},
                                                    {DWI_PREFER_NETWORK_FILES, true}});
        return factsOf(folder.Write(name, bytes.toStdString()));
    }

    // The storage must be initialized before blocks are allocated, and committed before the file
    // is opened again by its path.
    Facts stored(const std::map<std::string, std::string>& blocks) {
        const auto storage = MakeHFSStorage(folder / "A idx");
        storage->Initialize();
        for (const auto& [name, bytes] : blocks) {
            const auto size = static_cast<std::uint32_t>(bytes.size());
            QXOutputBlock(*storage, storage->AllocateNamedBlock(name), size).WriteBuffer(bytes);
        }
        storage->Commit();
        return factsOf(folder / "A idx");
    }

    test::TempFolder folder;
    test::LogCapture log;
};

TEST_F(HelpIndexTest, AnArchiveNamesARootOnlyWhenItUsesOne) {
    EXPECT_EQ(archived(true, "http://host/a/"), Facts("http://host/a/", true));
    EXPECT_EQ(archived(false, "http://host/a/"), Facts("", false));
    // The text "true" does not switch the root on, while the number 1 below does. A root that is
    // no string, such as 7, reads as empty but leaves the preference in force.
    EXPECT_EQ(archived("true", "http://host/a/"), Facts("", false));
    EXPECT_EQ(archived(1, "http://www.example.com/"), Facts("", true));
    EXPECT_EQ(archived(true, 7), Facts("", true));
}

TEST_F(HelpIndexTest, AStorageHoldsTheFactsInCountedBlocks) {
    EXPECT_EQ(stored({}), Facts("", false));
    EXPECT_EQ(stored({{"RemoteRoot", "\0\0\0\x0Ahttp://h/\x8E and more"s}}),
              Facts("http://h/é", false));

    // The count decides here too: with 0, the 1 that follows is not read. Counts of 1 and 4 give a
    // true flag, while 5 gives false although its last byte is 1.
    const std::pair<std::string, bool> flags[] = {
        {"\0\0\0\0\1"s, false},
        {"\0\0\0\1\1"s, true},
        {"\0\0\0\4\0\0\0\1"s, true},
        {"\0\0\0\5\0\0\0\0\1"s, false},
    };
    for (const auto& [block, preferred] : flags)
        EXPECT_EQ(stored({{"PreferNetworkFiles", block}}), Facts("", preferred));
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(HelpIndexTest, DamageIsLoggedAndWhatWasReadStays) {
    // The count goes far beyond the block and stops the reading, but the root was read before the
    // flag and is kept.
    EXPECT_EQ(stored({{"RemoteRoot", "\0\0\0\1r"s}, {"PreferNetworkFiles", "\xFF\xFF\xFF\xFF\1"}}),
              Facts("r", false));
    // The extension is matched with its case, so this archive is not read as one and ends up in
    // the log.
    EXPECT_EQ(archived(true, "http://host/", "A.HelpIndex"), Facts("", false));
    // A folder and a missing file give the defaults silently; the log below has no line for them.
    EXPECT_EQ(factsOf(folder.Path()), Facts("", false));
    EXPECT_EQ(factsOf(folder / "missing idx"), Facts("", false));

    const QString line = "-[HelpIndex _extractRemoteRootAndNetworkFilePreference:] caught a KORVA "
                         "exception. Bad index file is ";
    EXPECT_THAT(log.lines(), testing::ElementsAre(line + (folder / "A idx").c_str(),
                                                  line + (folder / "A.HelpIndex").c_str()));
}

} // namespace
} // namespace vandrel
