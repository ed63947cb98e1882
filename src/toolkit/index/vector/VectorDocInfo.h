#pragma once

#include "toolkit/index/term/DocInfo.h"
#include "toolkit/storage/QXStorage.h"

namespace vandrel {

/// A vector index's record of one document.
class VectorDocInfo final : public DocInfo {
public:
    using DocInfo::DocInfo;

    /// The block that holds the document's TFVector; 0 until that has been written.
    BlockID GetVectorBlockID() const { return vectorBlockID; }
    void SetVectorBlockID(BlockID id) { vectorBlockID = id; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

private:
    void DeepCopying(const QXStorable& source) override;
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

    BlockID vectorBlockID = 0;
};

} // namespace vandrel
