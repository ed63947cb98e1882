#pragma once

#include "platform/os/FileSpec.h"
#include "support/TempFolder.h"

#include <sys/stat.h>

namespace vandrel::test {

/// A folder "root" with everything that makes a walk hard, and a folder "outside" beside it.
struct TangledTree {
    static inline const std::string kLongName = std::string(251, 'x') + ".txt";

    TangledTree() {
        namespace fs = std::filesystem;
        temp.Write("root/b.txt", "b");
        temp.Write("root/A.txt", "A");
        temp.Write("root/c.png", "c");
        temp.Write("root/sub/été.txt", "summer");
        temp.Write("root/" + kLongName, "long");
        temp.Write("outside/far.txt", "far");
        fs::create_directory(temp / "root/empty");
        fs::create_symlink("../outside/far.txt", temp / "root/link.txt");
        fs::create_symlink("../outside", temp / "root/out");
        fs::create_symlink("..", temp / "root/sub/loop");
        fs::create_symlink("nowhere", temp / "root/dangling.txt");
        fs::create_symlink("self.txt", temp / "root/self.txt");
        ::mkfifo((temp / "root/pipe.txt").c_str(), 0600);
    }

    os::FolderRef Folder(const std::string& name = "root") const {
        return *os::LocateFolder(temp / name);
    }
    os::FileSpec Item(const std::string& name) const { return *os::LocateItem(temp / name); }

    /// Makes the temporary folder the only volume, "Disk", whose stored record is `kDiskRecord`.
    os::ScopedVolumes MountAsDisk() const {
        return os::ScopedVolumes({{-2, "Disk", 0x01020304, false, temp.Path()}});
    }
    static inline const std::string kDiskRecord = "\4Disk\1\2\3\4";

    TempFolder temp;
};

} // namespace vandrel::test
