/*
 * Extends the document record with the id of the block that holds its vector. Copying, storing and
 * reading handle the DocInfo part first and the id after it, so StoreSize(), Store() and
 * Restoring() have to change together.
 */
#include "toolkit/index/vector/VectorDocInfo.h"

#include "toolkit/storage/VInt.h"

namespace vandrel {

std::unique_ptr<QXStorable> VectorDocInfo::DeepCopy() const {
    return NewCopy<VectorDocInfo>();
}

void VectorDocInfo::DeepCopying(const QXStorable& source) {
    DocInfo::DeepCopying(source);
    vectorBlockID = static_cast<const VectorDocInfo&>(source).vectorBlockID;
}

std::uint32_t VectorDocInfo::StoreSize() const {
    return DocInfo::StoreSize() + VInt32Size(vectorBlockID);
}

void VectorDocInfo::Store(QXOutputBlock& out) const {
    DocInfo::Store(out);
    VInt32Write(vectorBlockID, out);
}

std::unique_ptr<QXStorable> VectorDocInfo::Restore(QXInputBlock& in) const {
    return NewRestored<VectorDocInfo>(in);
}

void VectorDocInfo::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    DocInfo::Restoring(in, prototype);
    vectorBlockID = VInt32Read(in);
}

} // namespace vandrel
