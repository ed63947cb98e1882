#pragma once

#include "toolkit/index/QXIndex.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <span>
#include <string_view>

namespace vandrel {

/// The name of the block that an accessor uses when it is given none.
inline std::string_view QXDefaultAccessorName = "QXDefaultAccessor";

/// A searcher over a fixed list of open indexes, which must outlive it and keep their documents.
///
/// What it works out about them beforehand can be kept in a block, tied to the state that each
/// index was in. Exactly one of Initialize(), StoreInitialization() and Update() must succeed
/// before it searches; a second raises QXAccessorAlreadyInitialized. Everywhere a null storage
/// means that of the first index, and block 0 the one named QXDefaultAccessorName.
class QXAccessor : public QXObject {
public:
    QXAccessor(const QXAccessor&) = delete;
    QXAccessor& operator=(const QXAccessor&) = delete;

    /// Reads the block, or works its data out when there is none. Writes nothing. Raises
    /// QXAccessorInitInvalid for a block of other indexes, or of earlier states of these.
    void Initialize(QXStorage* storage = nullptr, BlockID blockId = 0);
    /// Works the data out, and writes the block.
    void StoreInitialization(QXStorage* storage = nullptr, BlockID blockId = 0);
    /// Initialize(), but a block of earlier states is brought up to date, in memory. Raises
    /// QXAccessorUpdateInvalid for one of another kind of accessor or another number of indexes.
    void Update(QXStorage* storage = nullptr, BlockID blockId = 0);

    /// Writes the block of an initialized accessor.
    void Store(QXStorage* storage = nullptr, BlockID blockId = 0);
    /// Whether there is a block, made for these indexes as they are now.
    bool IsInitializationValid(QXStorage* storage = nullptr, BlockID blockId = 0) const;
    /// Works the data out whatever block there may be, and writes nothing.
    void InitializeInMemory();

    std::span<QXIndex* const> GetIndices() const { return indices; }
    std::uint32_t GetIndexCount() const { return indices.size(); }

protected:
    QXAccessor() = default;

    /// Takes note of the indexes and the accessor's kind, unless that has been done.
    void Constructing(std::span<QXIndex* const> newIndices, FourCharCode kind);
    bool IsConstructed() const { return isConstructed; }
    void SetIndices(std::span<QXIndex* const> newIndices);
    /// The number of documents in all the indexes.
    std::uint32_t IndexedDocCount() const;

    /// Raises QXAccessorNotInitialized.
    void RequireInitialized() const;
    /// For an accessor whose constructor works its data out.
    void SetInitialized() { isInitialized = true; }

    // A concrete accessor's data, which follows the validation header in the block.

    virtual void Initializing() = 0;
    virtual std::uint32_t InitsSize() const = 0;
    virtual void StoringInits(QXOutputBlock& out) const = 0;
    virtual void RestoringInits(QXInputBlock& in) = 0;
    /// Reads data of earlier states of the indexes; ExtendingInits() follows once `in` is closed.
    virtual void UpdatingInits(QXInputBlock& in) = 0;
    virtual void ExtendingInits() = 0;

private:
    void RequireNotInitialized(std::string_view message = "accessor already initialized!") const;
    QXStorage* StorageOrDefault(QXStorage* storage) const;
    /// The body of Initialize() and, with `update`, of Update().
    void InitializeFromBlock(QXStorage* storage, BlockID blockId, bool update);

    std::uint32_t InitValidationSize() const { return 8 + 4 * GetIndexCount(); }
    void StoreInitValidation(QXOutputBlock& out) const;
    bool RestoreInitValidation(QXInputBlock& in) const;
    bool UpdateInitValidation(QXInputBlock& in) const;
    bool ReadsKindAndCount(QXInputBlock& in) const;

    bool isConstructed = false;
    bool isInitialized = false;
    QXVector<QXIndex*> indices;
    FourCharCode kindTag = 0;
};

} // namespace vandrel
