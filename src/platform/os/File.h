#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace vandrel::os {

/// An open regular file, read and written by position; destruction closes it. Every operation
/// throws std::system_error when the system refuses it.
class File {
public:
    virtual ~File() = default;

    /// Fills `bytes` from `offset` and returns how many were read: fewer only at the file's end.
    virtual std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;

    /// Writes all of `bytes` at `offset`. A gap left behind the old end reads as zeros.
    virtual void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;

    virtual std::uint64_t Size() = 0;
    virtual void Resize(std::uint64_t size) = 0;

    /// Returns once everything written so far would survive a loss of power.
    virtual void Sync() = 0;

    /// Closes the file now rather than at its destruction, so that a failure there is heard: a
    /// file system may report only then that it could not keep what was written. Nothing but
    /// destruction may follow. Closing a file that is closed does nothing.
    virtual void Close() {}

    std::size_t ReadChars(std::uint64_t offset, std::span<char> text) {
        return Read(offset, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    }
};

enum class OpenMode {
    Read,
    ReadWrite,
    CreateNew, ///< Makes the file, for reading and writing; fails with EEXIST when it is there.
};

/// The seam that all the toolkit's file access goes through, so that a test can put memory or
/// faults behind it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Follows links and never blocks on a pipe or device. Throws std::system_error when `path`
    /// cannot be opened or is no regular file.
    virtual std::unique_ptr<File> Open(const std::filesystem::path& path, OpenMode mode) = 0;
};

/// The machine's own files.
FileSystem& NativeFileSystem();

/// Makes OpenFile() use `fileSystem`, which must outlive its use, and returns the one it replaces.
FileSystem& SetFileSystem(FileSystem& fileSystem);

/// Opens `path` on the file system in use. May be called from any thread.
std::unique_ptr<File> OpenFile(const std::filesystem::path& path, OpenMode mode = OpenMode::Read);

} // namespace vandrel::os
