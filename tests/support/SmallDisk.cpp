#include "support/SmallDisk.h"

#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vandrel::test {

SmallDisk::SmallDisk(std::size_t bytes)
    : mounted(mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    ("size=" + std::to_string(bytes) + ",mode=0700").c_str()) == 0) {}

SmallDisk::~SmallDisk() {
    if (mounted)
        umount2(folder.Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
    const int file =
        open((folder / ".filling").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (write(file, block.data(), block.size()) > 0) {
    }
    // Whatever was left of the last page.
    while (write(file, block.data(), 1) > 0) {
    }
    close(file);
}

} // namespace vandrel::test
