/*
 * Puts a new file in an old one's place by rename, and clears away temporary files whose runs
 * ended early. Two flock locks work together: one on the folder, shared while a temporary file is
 * made and exclusive while leftovers are sought, and one on the temporary file itself. The system
 * drops a lock when its process ends, which tells a leftover from a file in use. Once the folder
 * is open, the steps go through its descriptor, so they stay in the same folder even if its path
 * changes meanwhile.
 */
#include "indexer/FileReplacement.h"

#include <chrono>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::indexer {

namespace fs = std::filesystem;

namespace {

// A temporary file is named ".NAME.XXXXXX.partial" after the file that it is to replace.
constexpr std::string_view kPartialSuffix = ".partial";
constexpr std::string_view kUniqueLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniqueLength = 6;
constexpr int kMostNameTries = 100;
/// How long a look for leftovers waits for the runs that are making their temporary files.
constexpr std::chrono::milliseconds kFolderLockWait{2000};
constexpr std::chrono::milliseconds kFolderLockPoll{10};

std::string temporaryName(const std::string& fileName) {
    thread_local std::mt19937 random{std::random_device{}()};
    // Both bounds are included: 62 letters give 0 to 61.
    std::uniform_int_distribution<std::size_t> letter(0, kUniqueLetters.size() - 1);
    std::string name = '.' + fileName + '.';
    for (std::size_t count = 0; count < kUniqueLength; ++count)
        name += kUniqueLetters[letter(random)];
    return name + std::string(kPartialSuffix);
}

bool isTemporaryName(std::string_view name, const std::string& fileName) {
    // For "Guide", ".Guide.Ab3xYz.partial" has 7 + 6 + 8 = 21 characters. The exact length also
    // keeps the substr below in range.
    const std::size_t prefixLength = 1 + fileName.size() + 1;
    if (name.size() != prefixLength + kUniqueLength + kPartialSuffix.size() ||
        !name.starts_with('.' + fileName + '.') || !name.ends_with(kPartialSuffix))
        return false;
    const std::string_view unique = name.substr(prefixLength, kUniqueLength);
    return unique.find_first_not_of(kUniqueLetters) == std::string_view::npos;
}

/// A file descriptor, closed when it goes.
class Descriptor {
public:
    // Takes ownership. A negative number from a failed open is allowed, tests false and is not
    // closed.
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    // The source is left with -1; otherwise the number would be closed twice, perhaps after the
    // system gave it to another file.
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Kept by a run while it makes and locks its temporary file (shared), and while it looks for
/// leftovers (exclusive), so that the look never meets a file that is not yet locked. Where the
/// folder cannot be locked, it is not held.
class FolderLock {
public:
    // Keeps only the number, so the Descriptor must outlive the lock.
    FolderLock(const Descriptor& folder, int operation) : _folder(folder.get()) {
        const auto deadline = std::chrono::steady_clock::now() + kFolderLockWait;
        // Polls without blocking, so that the wait can end after two seconds. An error other than
        // a busy lock or an interruption ends it at once.
        while (flock(_folder, operation | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() > deadline)
                return;
            std::this_thread::sleep_for(kFolderLockPoll);
        }
        _isHeld = true;
    }
    ~FolderLock() {
        // Unlocked by hand because the folder's descriptor stays open after the lock goes.
        if (_isHeld)
            flock(_folder, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool isHeld() const { return _isHeld; }

private:
    int _folder;
    bool _isHeld = false;
};

Descriptor openFolder(const fs::path& file) {
    // A bare file name has no parent path and means the current folder.
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    return Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

[[noreturn]] void fail(const fs::path& file, int error) {
    throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
}

/// The descriptor of a new temporary file beside `file`, locked, and its name.
std::pair<Descriptor, std::string> makeTemporaryFile(const Descriptor& folder,
                                                     const fs::path& file) {
    // Covers both openat and flock: between them the new file looks just like a leftover.
    const FolderLock lock(folder, LOCK_SH);
    for (int tries = 0; tries < kMostNameTries; ++tries) {
        std::string name = temporaryName(file.filename());
        // O_EXCL refuses a name that exists, even as a link, so no other file is opened here. The
        // umask narrows 0666, which stands where there is no old file to take a mode from.
        Descriptor temporary(openat(folder.get(), name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!temporary && errno == EEXIST)
            continue;
        if (!temporary)
            fail(file, errno);
        // The lock belongs to the open file and not to its name, so it lasts through the rename
        // until the descriptor closes.
        flock(temporary.get(), LOCK_EX | LOCK_NB);
        return {std::move(temporary), std::move(name)};
    }
    fail(file, EEXIST);
}

void writeAll(int descriptor, std::span<const char> bytes) {
    while (!bytes.empty()) {
        // May take fewer bytes than offered: if 4 of 10 are written, the next round offers the
        // other 6.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw std::system_error(errno, std::generic_category());
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void check(int result) {
    if (result != 0)
        throw std::system_error(errno, std::generic_category());
}

} // namespace

void replaceFile(const fs::path& file, std::span<const char> bytes) {
    const Descriptor folder = openFolder(file);
    if (!folder)
        fail(file, errno);
    // Stays outside the try: when it throws, there is no temporary file to remove and the message
    // already names `file`.
    auto [temporary, name] = makeTemporaryFile(folder, file);
    try {
        struct stat old {};
        // A link is seen as a link and so lends no mode. The mask keeps the permission, set-id and
        // sticky bits, and fchmod ignores the umask.
        if (fstatat(folder.get(), file.filename().c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(old.st_mode))
            check(fchmod(temporary.get(), old.st_mode & 07777));
        writeAll(temporary.get(), bytes);
        // Comes before the rename, or a crash could leave the final name on a file whose bytes
        // never reached the disk.
        check(fdatasync(temporary.get()));
        check(renameat(folder.get(), name.c_str(), folder.get(), file.filename().c_str()));
    } catch (const std::system_error& error) {
        unlinkat(folder.get(), name.c_str(), 0);
        // Takes the code from the exception, since unlinkat may have changed errno.
        fail(file, error.code().value());
    }
    // The rename itself lasts once the folder is synced; the file is whole either way.
    fsync(folder.get());
}

void removeLeftovers(const fs::path& file) {
    const Descriptor folder = openFolder(file);
    if (!folder)
        return;
    const FolderLock lock(folder, LOCK_EX);
    // closedir closes the descriptor that the listing took over, while openat, unlinkat and the
    // unlocking still need the folder's own.
    const int copy = lock.isHeld() ? dup(folder.get()) : -1;
    DIR* const listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        // A failed fdopendir does not take the copy over.
        if (copy >= 0)
            close(copy);
        return;
    }
    const std::string fileName = file.filename();
    while (const dirent* entry = readdir(listing)) {
        if (!isTemporaryName(entry->d_name, fileName))
            continue;
        // O_NONBLOCK keeps a pipe of such a name from holding up the open.
        const Descriptor leftover(
            openat(folder.get(), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        // A run that is still writing holds the lock.
        if (leftover && fstat(leftover.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == geteuid() && flock(leftover.get(), LOCK_EX | LOCK_NB) == 0)
            unlinkat(folder.get(), entry->d_name, 0);
    }
    closedir(listing);
}

} // namespace vandrel::indexer
