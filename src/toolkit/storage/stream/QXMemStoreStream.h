#pragma once

#include "toolkit/storage/stream/QXStoreStream.h"

namespace vandrel {

/// A store stream over memory. It starts empty at every Open(); a clone gets a copy of the bytes.
class QXMemStoreStream final : public QXStoreStream {
public:
    QXMemStoreStream() = default;
    /// Open for reading `bytes`.
    explicit QXMemStoreStream(QXVector<std::uint8_t> bytes)
        : fIsOpen(true), data(std::move(bytes)) {}

    std::unique_ptr<QXStoreStream> Clone() const override;

    bool IsOpen() const override { return fIsOpen; }
    bool IsWritable() const override { return fIsWritable; }

    void Initialize() override;
    void Open(bool writable) override;
    void Flush() override { WriteOut(); }

    std::uint32_t GetEOF() override;
    void SetEOF(std::uint32_t length) override;

    void Write(std::uint32_t address, std::span<const std::uint8_t> bytes) override;
    std::uint32_t Read(std::uint32_t address, std::span<std::uint8_t> bytes) override;

private:
    bool fIsOpen = false;
    bool fIsWritable = false;
    QXVector<std::uint8_t> data;
};

} // namespace vandrel
