#pragma once

#include "platform/os/File.h"
#include "platform/os/FileSpec.h"

#include <cstdint>
#include <memory>
#include <span>

namespace vandrel::os {

/// A position in a file that is open for reading. Copies share the open file, each with a position
/// of its own, and the last one to go closes it.
class FileReader {
public:
    static Result<FileReader> Open(const std::filesystem::path& path);
    static Result<FileReader> Open(const FileSpec& spec);

    /// Fills `bytes` and moves past them. Returns how many were read: fewer only at the file's end.
    Result<std::uint32_t> Read(std::span<std::uint8_t> bytes);

    Result<std::uint64_t> Size() const;

    /// Closes the file, when no copy shares it. This reader reads nothing afterwards.
    Result<bool> Close();

    std::uint64_t Position() const { return position; }
    void Seek(std::uint64_t newPosition) { position = newPosition; }

private:
    explicit FileReader(std::shared_ptr<File> file) : file(std::move(file)) {}

    std::shared_ptr<File> file;
    std::uint64_t position = 0;
};

} // namespace vandrel::os
