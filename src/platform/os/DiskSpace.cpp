/*
 * Finds the user's home in the account database and, independently of that, allocates a file's
 * disk blocks ahead of its use.
 */
#include "platform/os/DiskSpace.h"

#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::os {

namespace fs = std::filesystem;

fs::path AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // `pw_dir` points into `buffer`, so it must be copied into a path before that goes.
    return found->pw_dir;
}

namespace {

/// Makes the folders of `folder` that are missing, as far as it can.
void MakeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        // Failure is expected for folders that exist; a real one shows when the file is opened.
        mkdir(made.c_str(), 0755);
    }
}

} // namespace

bool ReserveFileSpace(const fs::path& path, std::uint64_t size) {
    MakeFolders(path.parent_path());
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0)
        return false;
    struct stat status {};
    // The size is tested first because posix_fallocate() can lengthen a file but never shortens
    // it: a file of 100 bytes asked to be 4096 stays as it was.
    const bool reserved =
        fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        (status.st_size == 0 || static_cast<std::uint64_t>(status.st_size) == size) &&
        posix_fallocate(file, 0, static_cast<off_t>(size)) == 0;
    close(file);
    return reserved;
}

} // namespace vandrel::os
