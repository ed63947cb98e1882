/*
 * Implements files on POSIX descriptors, behind a file system that can be exchanged at run time.
 * OpenFile() goes through the pointer `fileSystemInUse`, which starts at the native one. System
 * calls run through Checked(), which turns failures into exceptions; closing is the exception, as
 * it must not be repeated.
 */
#include "platform/os/File.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel::os {

namespace {

/// Repeats a system call that a signal interrupted, and throws when it fails.
template <class Call>
auto Checked(const char* what, Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), what);
    }
}

int OpenFlags(OpenMode mode) {
    // O_NONBLOCK keeps the opening of a pipe from waiting for its other end, since the kind of
    // file is tested only afterwards.
    constexpr int always = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode == OpenMode::Read)
        return always | O_RDONLY;
    // With O_EXCL, CreateNew fails when the path exists, even as a dangling link.
    return always | O_RDWR | (mode == OpenMode::CreateNew ? O_CREAT | O_EXCL : 0);
}

class NativeFile final : public File {
public:
    NativeFile(const char* path, OpenMode mode)
        : descriptor(Checked(path, [&] { return open(path, OpenFlags(mode), 0666); })) {}
    ~NativeFile() override {
        // Errors are lost here; a caller who needs to know of them calls Close() first.
        if (descriptor >= 0)
            close(descriptor);
    }
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        std::size_t done = 0;
        // pread() may give less than asked, so only a count of 0 means the end. Asking for 100
        // bytes at offset 50 of a 120-byte file gets 70, then 0, and returns 70.
        while (done < bytes.size()) {
            const ssize_t count = Checked("read", [&] {
                return pread(descriptor, &bytes[done], bytes.size() - done, offset + done);
            });
            if (count == 0)
                break;
            done += count;
        }
        return done;
    }

    void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        for (std::size_t done = 0; done < bytes.size();) {
            done += Checked("write", [&] {
                return pwrite(descriptor, &bytes[done], bytes.size() - done, offset + done);
            });
        }
    }

    std::uint64_t Size() override { return Status().st_size; }

    void Resize(std::uint64_t size) override {
        Checked("resize", [&] { return ftruncate(descriptor, size); });
    }

    void Sync() override {
        Checked("sync", [&] { return fdatasync(descriptor); });
    }

    void Close() override {
        // Forgotten before it is closed, so that neither a second Close() nor the destructor
        // closes a number that may by then belong to another file.
        const int open = std::exchange(descriptor, -1);
        // The descriptor is gone even when a signal interrupted its closing.
        if (open >= 0 && close(open) != 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "close");
    }

    struct stat Status() const {
        struct stat status;
        Checked("status", [&] { return fstat(descriptor, &status); });
        return status;
    }

private:
    int descriptor;
};

class NativeFiles final : public FileSystem {
public:
    std::unique_ptr<File> Open(const std::filesystem::path& path, OpenMode mode) override {
        auto file = std::make_unique<NativeFile>(path.c_str(), mode);
        // Asks the open descriptor, not the path, which could meanwhile lead elsewhere. Throwing
        // destroys `file` and so closes it.
        if (const mode_t kind = file->Status().st_mode; !S_ISREG(kind))
            throw std::system_error(S_ISDIR(kind) ? EISDIR : EINVAL, std::generic_category(), path);
        return file;
    }
};

// Both are initialized at compile time, so files can be opened even from the constructors of other
// static objects.
constinit NativeFiles nativeFiles;
constinit std::atomic<FileSystem*> fileSystemInUse = &nativeFiles;

} // namespace

FileSystem& NativeFileSystem() {
    return nativeFiles;
}

FileSystem& SetFileSystem(FileSystem& fileSystem) {
    // Only the address is kept, so `fileSystem` must live as long as it is in use. The previous
    // one is returned so that it can be put back.
    return *fileSystemInUse.exchange(&fileSystem);
}

std::unique_ptr<File> OpenFile(const std::filesystem::path& path, OpenMode mode) {
    return fileSystemInUse.load()->Open(path, mode);
}

} // namespace vandrel::os
