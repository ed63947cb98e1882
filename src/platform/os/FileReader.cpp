/*
 * Reads a file through a shared File and turns the std::system_error exceptions of that layer into
 * Result values. Both ways of opening end in OpenFile().
 */
#include "platform/os/FileReader.h"

namespace vandrel::os {

Result<FileReader> FileReader::Open(const std::filesystem::path& path) {
    // A zero byte would end the path early where the system takes it as a C string, and so name
    // another file.
    if (path.native().find('\0') != std::string::npos)
        return FileError::BadName;
    try {
        return FileReader(OpenFile(path));
    } catch (const std::system_error& failure) {
        return ToFileError(failure.code());
    }
}

Result<FileReader> FileReader::Open(const FileSpec& spec) {
    const Result<std::filesystem::path> path = PathOf(spec);
    if (!path)
        return path.Error();
    return Open(*path);
}

Result<std::uint32_t> FileReader::Read(std::span<std::uint8_t> bytes) {
    try {
        const std::size_t count = file->Read(position, bytes);
        // Reached only when the read succeeded, so a failed read leaves the position where it was.
        position += count;
        return static_cast<std::uint32_t>(count);
    } catch (const std::system_error& failure) {
        return ToFileError(failure.code());
    }
}

Result<std::uint64_t> FileReader::Size() const {
    try {
        return file->Size();
    } catch (const std::system_error& failure) {
        return ToFileError(failure.code());
    }
}

Result<bool> FileReader::Close() {
    // Moved out first, so this reader gives up its share whatever follows. False means that a copy
    // still held the file.
    const std::shared_ptr<File> closing = std::move(file);
    if (closing.use_count() > 1)
        return false;
    try {
        closing->Close();
        return true;
    } catch (const std::system_error& failure) {
        return ToFileError(failure.code());
    }
}

} // namespace vandrel::os
