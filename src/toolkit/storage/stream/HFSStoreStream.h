#pragma once

#include "platform/os/File.h"
#include "toolkit/storage/stream/QXStoreStream.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace vandrel {

/// A store stream over a file of a volume. Its clones share the open file.
class HFSStoreStream final : public QXStoreStream {
public:
    explicit HFSStoreStream(std::filesystem::path path) : path(std::move(path)) {}

    std::unique_ptr<QXStoreStream> Clone() const override;
    bool ClonesShareFile() const override { return true; }

    bool IsOpen() const override { return isOpen; }
    bool IsWritable() const override { return isWritable; }

    void Initialize() override;
    /// A file that cannot be opened does not raise here, but at its first use.
    void Open(bool writable) override;
    void Flush() override;

    std::uint32_t GetEOF() override;
    void SetEOF(std::uint32_t length) override;

    void Write(std::uint32_t address, std::span<const std::uint8_t> bytes) override;
    std::uint32_t Read(std::uint32_t address, std::span<std::uint8_t> bytes) override;

private:
    os::File& OpenedFile() const;

    std::filesystem::path path;
    std::shared_ptr<os::File> file;
    /// Why there is no file.
    std::error_code openError = std::make_error_code(std::errc::bad_file_descriptor);
    bool isOpen = false;
    bool isWritable = false;
};

} // namespace vandrel
