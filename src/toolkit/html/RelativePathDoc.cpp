/*
 * Stores a page as one counted string, its whole relative path, followed by its 32-bit date, and
 * reads both back in that order.
 */
#include "toolkit/html/RelativePathDoc.h"

#include "toolkit/storage/CountedString.h"

namespace vandrel {

std::unique_ptr<QXStorable> RelativePathDoc::DeepCopy() const {
    return std::make_unique<RelativePathDoc>(*this);
}

std::uint32_t RelativePathDoc::StoreSize() const {
    return CountedStringSize(FullRelativePath()) + sizeof(std::uint32_t);
}

void RelativePathDoc::Store(QXOutputBlock& out) const {
    CountedStringWrite(FullRelativePath(), out);
    out.WriteUInt32(GetModDate());
}

std::unique_ptr<QXStorable> RelativePathDoc::Restore(QXInputBlock& in) const {
    return NewRestored<RelativePathDoc>(in);
}

void RelativePathDoc::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated.
    QXString fullPath = CountedStringRead(in);
    Assign(std::move(fullPath), in.ReadUInt32());
}

} // namespace vandrel
