#pragma once

#include "platform/os/File.h"
#include "toolkit/analysis/streams/QXCharStream.h"

#include <filesystem>
#include <memory>

namespace vandrel {

/// The characters of a file. A failure to read it raises QXAssertionFailure.
class FileCharStream final : public QXCharStream {
public:
    /// A stream that is empty until it is given a file.
    FileCharStream() = default;
    explicit FileCharStream(const std::filesystem::path& path) { FileFromPath(path); }

    /// Opens the file to be read, or raises "file not opened successfully".
    os::File& FileFromPath(const std::filesystem::path& path);

private:
    std::uint32_t GetNextBuffer(std::span<char> block) override;

    std::unique_ptr<os::File> file;
    std::uint64_t offset = 0;
};

} // namespace vandrel
