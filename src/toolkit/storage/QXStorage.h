#pragma once

#include "toolkit/core/FourCharCode.h"
#include "toolkit/core/QXMutex.h"
#include "toolkit/storage/stream/QXStoreStream.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace vandrel {

/// The number of a block. 0 stands for no block.
using BlockID = std::uint32_t;

/// The stretch of the file that a block has to itself.
struct BlockExtent {
    std::uint32_t address;
    std::uint32_t size;
};

inline constexpr FourCharCode BuddyStorageType = FourChars("Bud1");

/// A file of numbered blocks, read through QXInputBlock and written through QXOutputBlock. Nothing
/// written is durable before Commit(); after a crash the file opens as its last commit. Used by one
/// thread at a time.
///
/// A closed storage raises StorageNotOpen, a change to a read-only one StorageNotWritable, and an
/// id that names no block StorageBlockIDInvalid. Once a write to the file, a commit, or a change
/// that a client marks with NoteFailedChange() has failed, further writes and commits raise
/// StoreError: open the file again to go on from its last commit.
class QXStorage : public QXObject {
public:
    /// Makes a new, empty storage file in place of any that is there, and opens it writable.
    virtual void Initialize() = 0;
    /// Raises StorageInvalid, or what the stream raises, when the file is no whole storage.
    virtual void Open(bool writable) = 0;
    virtual void Commit() = 0;

    /// A new id, whose block cannot be read before it has been written.
    virtual BlockID Allocate() = 0;
    virtual void Deallocate(BlockID id) = 0;

    /// Enters `name`, of at most 254 bytes, in the table of contents, or gives it another id.
    virtual void TOC_Set(std::string_view name, BlockID id) = 0;
    /// The block entered under `name`, or 0 when there is none.
    virtual BlockID TOC_Get(std::string_view name) = 0;
    /// Whether `name` was there.
    virtual bool TOC_Remove(std::string_view name) = 0;

    /// Raises StorageInvalid unless the file holds the first window of every block: a file that
    /// was cut short lacks some of them.
    virtual void RequireBlocksInFile() = 0;

    /// The file's length, and the free bytes inside it.
    virtual std::uint32_t TotalSpace() = 0;
    virtual std::uint32_t FreeSpace() = 0;
    /// Moves blocks down and shortens the file. Commits whenever it has moved a block.
    virtual void Compact() = 0;
    virtual void PrintFreeList() {}

    // For the input and output blocks, which hold the mutex around these.

    virtual std::uint32_t GetReadAddress(BlockID id) = 0;
    /// Where `size` bytes are to be written for `id`. This may move the block, without its bytes.
    virtual std::uint32_t GetWriteAddress(BlockID id, std::uint32_t size) = 0;
    /// The size of the block's space: a power of two, and 1 for a block never written.
    virtual std::uint32_t GetBlockSize(BlockID id) = 0;

    /// A new id, entered under `name`. Raises StorageBlockNameAllocated when the name is taken.
    BlockID AllocateNamedBlock(std::string_view name);
    /// The block entered under `name`, allocated when there is none.
    BlockID GetNamedBlock(std::string_view name);
    /// Frees the block and its name; false when there is none.
    bool RemoveNamedBlock(std::string_view name);

    /// Says that a change made of several writes stopped halfway, so that no commit may follow.
    void NoteFailedChange() { storeStream->NoteLostWrites(); }

    bool IsOpen() const { return storeStream->IsOpen(); }
    bool IsWritable() const { return storeStream->IsWritable(); }
    QXMutex& GetMutex() const { return *mutex; }
    QXStoreStream& GetStoreStream() const { return *storeStream; }
    FourCharCode GetStorageType() const { return storageType; }

protected:
    QXStorage(std::unique_ptr<QXStoreStream> stream, FourCharCode type);

private:
    std::unique_ptr<QXStoreStream> storeStream;
    FourCharCode storageType;
    std::unique_ptr<QXMutex> mutex = QXNewMutex();
};

// The factories open nothing: call Initialize() or Open() next.

std::unique_ptr<QXStorage> QXMakeStorage(std::unique_ptr<QXStoreStream> stream);

/// A storage in memory, which can only be initialized: opening empties it.
std::unique_ptr<QXStorage> QXMakeMemStorage();

/// A storage in the file `name` of a volume's folder. Files carry no creator or type here.
std::unique_ptr<QXStorage> MakeHFSStorage(std::int16_t vRefNum, std::int32_t dirID,
                                          std::string_view name, FourCharCode creator,
                                          FourCharCode fileType);
/// The same, for a file known by its path.
std::unique_ptr<QXStorage> MakeHFSStorage(const std::filesystem::path& path);

} // namespace vandrel
