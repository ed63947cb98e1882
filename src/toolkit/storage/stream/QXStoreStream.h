#pragma once

#include "toolkit/core/QXMutex.h"
#include "toolkit/core/QXObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace vandrel {

/// The size of a stream's buffer, and of a B-tree's pages.
inline constexpr std::uint32_t QXDiskBlockSize = 4096;

/// The file under a storage, read and written one block at a time through one buffer. A subclass
/// supplies the file; it raises StoreError when that fails. Words are big-endian.
class QXStoreStream : public QXObject {
public:
    QXStoreStream(const QXStoreStream&) = delete;
    QXStoreStream& operator=(const QXStoreStream&) = delete;

    /// A second stream with a buffer and position of its own, or null when there can be none.
    virtual std::unique_ptr<QXStoreStream> Clone() const = 0;
    /// Whether a clone and this stream see each other's writes.
    virtual bool ClonesShareFile() const { return false; }

    virtual bool IsOpen() const = 0;
    virtual bool IsWritable() const = 0;

    /// Creates the file, or empties it, and leaves it closed.
    virtual void Initialize() = 0;
    virtual void Open(bool writable) = 0;
    /// Writes the buffer out and makes the file durable.
    virtual void Flush() = 0;

    virtual std::uint32_t GetEOF() = 0;
    virtual void SetEOF(std::uint32_t length) = 0;

    /// Unbuffered. Read() returns the number of bytes read: fewer only at the end of the file.
    virtual void Write(std::uint32_t address, std::span<const std::uint8_t> bytes) = 0;
    virtual std::uint32_t Read(std::uint32_t address, std::span<std::uint8_t> bytes) = 0;

    // The buffered side. Its user holds the mutex, and either reads a block or writes it.

    /// Moves to the block of `extent` bytes at `address`, after writing the buffer out.
    void SetPosition(std::uint32_t address, std::uint32_t extent);
    std::uint32_t GetPosition() const { return bufferPos + cursor; }

    /// Whether `count` more bytes lie inside both the block and the file.
    bool CanRead(std::uint64_t count) { return count <= end - cursor || HoldsUnbuffered(count); }

    /// Reading raises StorePastBlockEnd or StorePastEOF when the bytes run out.
    std::uint8_t ReadByte() {
        if (cursor == end)
            Load();
        return buffer[cursor++];
    }
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    void ReadBytes(std::span<std::uint8_t> bytes);
    /// Goes on reading at `address`, which lies in the block or at its end.
    void ReadFrom(std::uint32_t address) {
        if (address >= bufferPos && address - bufferPos <= end) {
            cursor = address - bufferPos;
        } else {
            bufferPos = address;
            cursor = end = 0;
        }
    }

    /// Bytes written past the block never reach the file: WriteOut() raises StorePastBlockEnd.
    void WriteByte(std::uint8_t byte) {
        if (cursor == end)
            OpenWindow();
        buffer[cursor++] = byte;
        dirty = true;
    }
    void WriteUInt32(std::uint32_t word);
    void WriteUInt64(std::uint64_t word);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    /// Writes what the buffer holds that the file does not. Destruction does not do this.
    void WriteOut();

    /// Whether buffered bytes were lost because the file did not take them.
    bool HasLostWrites() const { return lostWrites; }
    void NoteLostWrites() { lostWrites = true; }

    QXMutex& GetMutex() const { return *mutex; }

protected:
    QXStoreStream() = default;

private:
    void Load();
    void OpenWindow();
    void AdvanceWindow();
    bool HoldsUnbuffered(std::uint64_t count);

    std::array<std::uint8_t, QXDiskBlockSize> buffer;
    std::uint32_t cursor = 0;    ///< The next byte of the buffer.
    std::uint32_t end = 0;       ///< Where the buffer's loaded or writable bytes end.
    std::uint32_t window = 0;    ///< How many bytes one load or write-out covers.
    std::uint32_t bufferPos = 0; ///< The file address of the buffer's first byte.
    std::uint64_t blockEnd = 0;
    bool dirty = false;
    bool lostWrites = false;
    std::unique_ptr<QXMutex> mutex = QXNewMutex();
};

} // namespace vandrel
