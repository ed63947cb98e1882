/*
 * Puts three ways of listing a folder, HFSIterator, HFSPathIterator and TCatWalker, through two
 * hard cases: a folder with 32770 files, and one that the process may not read. A template counts
 * the files for both iterators, and a scoped lock removes and restores the rights. The iterators
 * raise when they meet the locked folder, whereas the walker returns an error.
 */
#include "support/Raised.h"
#include "support/TempFolder.h"
#include "toolkit/corpus/hfs/HFSIterator.h"
#include "toolkit/corpus/hfs/TCatWalker.h"
#include "toolkit/corpus/path/HFSFolderIterator.h"

#include <gmock/gmock.h>

#include <sys/fsuid.h>
#include <unistd.h>

namespace vandrel {
namespace {

using namespace test;
namespace fs = std::filesystem;

template <class Iterator>
int CountFiles(os::FolderRef folder) {
    int count = 0;
    for (Iterator iterator(folder); iterator.Increment();)
        ++count;
    return count;
}

/// Takes rights on a folder away while it lives, from the superuser too.
class LockedFolder {
public:
    // The parameter hides the member and has been moved from, so the body must say this->folder.
    // Rights change before the identity does, because the new user could not change them on a
    // folder owned by the superuser.
    LockedFolder(fs::path folder, fs::perms left) : folder(std::move(folder)) {
        constexpr uid_t kNobody = 65534;
        fs::permissions(this->folder, left);
        // Leaving user 0 for file access also drops the superuser's power to ignore permissions.
        // For an ordinary user the call changes nothing, and the reduced owner rights do the work.
        setfsuid(kNobody);
    }
    ~LockedFolder() {
        // Reverses the constructor's order: the identity comes back first, since restoring the
        // rights depends on it. The error code keeps the destructor from throwing.
        setfsuid(geteuid());
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
    }

private:
    fs::path folder;
};

TEST(HardFolders, NoFileOfAVeryLargeFolderIsLost) {
    constexpr int kFiles = 32770;
    const TempFolder temp;
    const fs::path first = temp.Write("0", "");
    // Hard links give 32770 names to a single file, a count just above the signed 16-bit maximum
    // of 32767.
    for (int name = 1; name < kFiles; ++name)
        fs::create_hard_link(first, temp / std::to_string(name));
    const os::FolderRef folder = *os::LocateFolder(temp.Path());

    EXPECT_EQ(CountFiles<HFSIterator>(folder), kFiles);
    EXPECT_EQ(CountFiles<HFSPathIterator>(folder), kFiles);
    int walked = 0;
    for (TCatWalker walker(folder, TCatWalker::kAny, TCatWalker::kAny); walker.NextFile();)
        ++walked;
    EXPECT_EQ(walked, kFiles);
}

TEST(HardFolders, AFolderThatMayNotBeReadIsNotTakenForEmpty) {
    const TempFolder temp;
    temp.Write("locked/file", "");
    // Lets the substitute user pass through the outer folder, so that a failure comes from
    // "locked" alone.
    fs::permissions(temp.Path(), fs::perms::all);
    const os::FolderRef root = *os::LocateFolder(temp.Path());
    // Located before the lock is taken, so the walker below starts from a valid folder and fails
    // on reading it.
    const os::FolderRef locked = *os::LocateFolder(temp / "locked");

    // With the right to read alone, a folder gives its items' names and nothing more.
    for (const fs::perms left : {fs::perms::none, fs::perms::owner_read | fs::perms::others_read}) {
        const LockedFolder lock(temp / "locked", left);
        EXPECT_EQ(Raised([&] { CountFiles<HFSIterator>(root); }),
                  "KCHE: OS error getting catalog info");
        EXPECT_EQ(RaisedCode([&] { CountFiles<HFSPathIterator>(root); }), FourCharText(-54));
        EXPECT_EQ(TCatWalker(locked, 0, 0).NextFile().Error(), os::FileError::AccessDenied);
    }
}

} // namespace
} // namespace vandrel
