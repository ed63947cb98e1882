#pragma once

#include "toolkit/storage/QXStorable.h"
#include "toolkit/storage/QXStorage.h"

#include <memory>

namespace vandrel {

/// The tag under which an index records that its sets are B-trees.
inline constexpr FourCharCode OrderedStorableSetType = FourChars("BTr0");

/// What callers pass as `cloneStream`: sets share their storage's stream.
inline constexpr bool QXCloneOSSetStoreStreams = false;

/// Walks a set in ascending order, and must not outlive it. When the set changes, the walk goes on
/// at the first record that is not less than the one it was about to return.
class QXOrderedStorableIterator : public QXObject {
public:
    /// A copy of the next record, or null at the end.
    virtual std::unique_ptr<QXOrderedStorable> Next() = 0;

    template <class Record>
    std::unique_ptr<Record> NextAs() {
        return DownCast<Record>(Next());
    }
};

/// An ordered set of records inside a storage, which must outlive it. Changes are kept by Flush()
/// and the storage's Commit(); destruction writes nothing.
///
/// A damaged set raises StorageInvalid, or what reading its blocks raises. A set in which a change
/// failed halfway refuses all further use, so that it cannot be flushed in that state.
class QXOrderedStorableSet : public QXObject {
public:
    /// Makes a new, empty set whose header is the allocated block `headerBlockID`. With
    /// `cloneStream` the set uses a stream of its own, where the storage's file allows one.
    virtual void Initialize(QXStorage& storage, BlockID headerBlockID, bool cloneStream) = 0;
    virtual void Open(QXStorage& storage, BlockID headerBlockID, bool writable,
                      bool cloneStream) = 0;

    /// Writes every changed page, and the header.
    virtual void Flush() = 0;
    /// Writes the changed pages below the root, and drops all those pages from memory.
    virtual void Purge() = 0;
    /// Frees all the set's blocks, the header too. The set cannot be used afterwards.
    virtual void Destroy() = 0;

    /// Inserts `record`, or replaces the equal one and returns true. Raises, with nothing changed,
    /// OrderedStorableSetEntryTooBig unless it Fits(), and StorageNotWritable in a read-only set.
    virtual bool Put(std::unique_ptr<QXOrderedStorable> record) = 0;
    /// A copy of the record equal to `key`, or null.
    virtual std::unique_ptr<QXOrderedStorable> Get(const QXOrderedStorable& key) = 0;
    /// Whether there was a record equal to `key`.
    virtual bool Remove(const QXOrderedStorable& key) = 0;

    template <class Record>
    std::unique_ptr<Record> GetLike(const Record& key) {
        return DownCast<Record>(Get(key));
    }

    /// Whether a record of `storeSize` bytes is small enough: 2040 in pages of the usual size.
    virtual bool Fits(std::uint32_t storeSize) const = 0;

    virtual std::uint32_t Count() const = 0;
    /// The bytes that the set's pages and header may take.
    virtual std::uint32_t TotalSize() const = 0;

    virtual std::unique_ptr<QXOrderedStorableIterator> MakeIterator() = 0;
    /// Starts at the first record that is not less than `from`.
    virtual std::unique_ptr<QXOrderedStorableIterator>
    MakeIterator(const QXOrderedStorable& from) = 0;

    /// Roughly where `key` lies in the set, between 0 and 1. Reads nothing.
    virtual float PositionEstimate(const QXOrderedStorable& key) const = 0;

    virtual void ReportStats() const {}
    virtual QXMutex& GetMutex() const = 0;
};

/// A set of records like `proto`. Call Initialize() or Open() next.
std::unique_ptr<QXOrderedStorableSet>
QXMakeOrderedStorableSet(std::unique_ptr<QXOrderedStorable> proto);

} // namespace vandrel
