/*
 * Gives a test a tmpfs that lives as long as its object and whose room can be used up on purpose.
 */
#include "support/SmallDisk.h"

#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vandrel::test {

// `mountPoint` is declared before `mounted`, so it is set when mount() needs it.
SmallDisk::SmallDisk(std::size_t bytes, std::filesystem::path at)
    : mountPoint(at.empty() ? std::filesystem::path(folder.Path()) : std::move(at)),
      size(bytes),
      mounted(mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    ("size=" + std::to_string(bytes) + ",mode=0700").c_str()) == 0) {}

SmallDisk::~SmallDisk() {
    // This runs before `folder` is destroyed, so the mount is gone when the folder is removed.
    // MNT_DETACH works even while files on it are open.
    if (mounted)
        umount2(mountPoint.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
    if (!mounted)
        return;
    const int file =
        open((mountPoint / ".filling").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    // Never more than the disk holds, whatever happened to it.
    std::size_t written = 0;
    while (written < size && write(file, block.data(), block.size()) > 0)
        written += block.size();
    // Whatever was left of the last page.
    while (written < size && write(file, block.data(), 1) > 0)
        ++written;
    close(file);
}

} // namespace vandrel::test
