/*
 * Stores a document as folder path, file name and date, reads them back in that order, and defines
 * the order of documents.
 */
#include "toolkit/corpus/path/HFSRelativePathDoc.h"

#include "toolkit/storage/CountedString.h"

namespace vandrel {

std::unique_ptr<QXStorable> HFSRelativePathDoc::DeepCopy() const {
    return std::make_unique<HFSRelativePathDoc>(*this);
}

std::uint32_t HFSRelativePathDoc::StoreSize() const {
    return CountedStringSize(GetRelativePath()) + CountedStringSize(GetFileName()) +
           sizeof(std::uint32_t);
}

void HFSRelativePathDoc::Store(QXOutputBlock& out) const {
    // ":sub:page" goes out as ":sub" and "page"; the separator between them is not stored, and
    // Join() puts it back.
    CountedStringWrite(GetRelativePath(), out);
    CountedStringWrite(GetFileName(), out);
    out.WriteUInt32(GetModDate());
}

std::unique_ptr<QXStorable> HFSRelativePathDoc::Restore(QXInputBlock& in) const {
    return NewRestored<HFSRelativePathDoc>(in);
}

void HFSRelativePathDoc::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    // Separate statements fix the order of the reads, which function arguments would not.
    const QXString folderPath = CountedStringRead(in);
    const QXString fileName = CountedStringRead(in);
    Assign(Join(folderPath, fileName), in.ReadUInt32());
    QXRequire(HasValidHFSNames(FullRelativePath()), "invalid file name", InvalidDocument);
}

std::weak_ordering HFSRelativePathDoc::Compare(const PathDoc& other) const {
    // With equal dates, ":a:B" and ":a:b" tie here and the bytes put "B" first, so only the same
    // bytes and date make two documents equal.
    const std::weak_ordering order = ComparePathAndDate(other, kDiacritics);
    return std::is_neq(order) ? order : FullRelativePath() <=> other.FullRelativePath();
}

} // namespace vandrel
