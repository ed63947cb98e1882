#pragma once

#include "platform/os/File.h"
#include "toolkit/storage/stream/QXStoreStream.h"

#include <filesystem>

namespace vandrel {

/// A store stream that asks no more of its file than standard C offers: it cannot be cloned, and
/// its file cannot be shortened.
class ANSIStoreStream final : public QXStoreStream {
public:
    explicit ANSIStoreStream(std::filesystem::path path) : path(std::move(path)) {}

    std::unique_ptr<QXStoreStream> Clone() const override { return nullptr; }

    bool IsOpen() const override { return file != nullptr; }
    bool IsWritable() const override { return !readOnly; }

    void Initialize() override;
    void Open(bool writable) override;
    void Flush() override;

    std::uint32_t GetEOF() override;
    /// Always raises.
    void SetEOF(std::uint32_t length) override;

    void Write(std::uint32_t address, std::span<const std::uint8_t> bytes) override;
    std::uint32_t Read(std::uint32_t address, std::span<std::uint8_t> bytes) override;

private:
    std::filesystem::path path;
    std::unique_ptr<os::File> file;
    bool readOnly = false;
};

} // namespace vandrel
