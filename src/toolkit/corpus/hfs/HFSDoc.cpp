/*
 * Stores, restores and orders the documents that name files. StoreSize(), Store() and Restoring()
 * must agree on the same fields in the same order, and the dated class adds its date after the
 * base's bytes in all three. LessThan() and Equal() both rest on the virtual Compare(), so the
 * dated class changes the order by overriding that alone.
 */
#include "toolkit/corpus/hfs/HFSDoc.h"

#include "platform/os/NameOrder.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {

// The volume is entered in the table before the name is checked, so it stays there even when the
// name is refused.
HFSDoc::HFSDoc(VolumeTable& corpus, const os::FileSpec& file)
    : volumeRefID(corpus.GetVRefID(file.parent.volume)), dirID(file.parent.id) {
    SetFileName(file.name);
}

// New and restored names both pass through here, so neither can bring in an invalid one.
void HFSDoc::SetFileName(std::string_view name) {
    QXRequire(os::IsValidName(name), "invalid file name", InvalidDocument);
    fileName = name;
}

os::FileSpec HFSDoc::GetSpec(os::VolumeRef volume) const {
    return {{volume, dirID}, std::string(fileName)};
}

std::unique_ptr<QXStorable> HFSDoc::DeepCopy() const {
    return std::make_unique<HFSDoc>(*this);
}

std::uint32_t HFSDoc::StoreSize() const {
    // The 1 is for the length byte before the name: "notes" takes 6 bytes after the two numbers.
    return VInt32Size(volumeRefID) + VInt32Size(dirID) + 1 +
           static_cast<std::uint32_t>(fileName.size());
}

void HFSDoc::Store(QXOutputBlock& out) const {
    VInt32Write(volumeRefID, out);
    VInt32Write(dirID, out);
    out.WriteByte(static_cast<std::uint8_t>(fileName.size()));
    out.WriteBuffer(fileName);
}

std::unique_ptr<QXStorable> HFSDoc::Restore(QXInputBlock& in) const {
    return NewRestored<HFSDoc>(in);
}

void HFSDoc::Restoring(QXInputBlock& in, const QXStorable& /*prototype*/) {
    volumeRefID = static_cast<VolumeRefID>(VInt32Read(in));
    dirID = static_cast<os::FolderID>(VInt32Read(in));
    SetFileName(in.ReadString(in.ReadByte()));
}

// Stored sets were ordered by Compare() alone, so the names' bytes come last.

bool HFSDoc::LessThan(const QXOrderedStorable& other) const {
    const auto& doc = static_cast<const HFSDoc&>(other);
    const std::weak_ordering order = Compare(doc);
    // Where Compare() finds "Read" and "read" equal, "Read" comes first, as 0x52 is below 0x72.
    // Equal() tests the same bytes, so two documents are equal just when neither is less.
    return std::is_lt(order) || (std::is_eq(order) && fileName < doc.fileName);
}

bool HFSDoc::Equal(const QXOrderedStorable& other) const {
    const auto& doc = static_cast<const HFSDoc&>(other);
    return std::is_eq(Compare(doc)) && fileName == doc.fileName;
}

std::weak_ordering HFSDoc::Compare(const HFSDoc& other) const {
    if (volumeRefID != other.volumeRefID)
        return volumeRefID <=> other.volumeRefID;
    if (dirID != other.dirID)
        return dirID <=> other.dirID;
    return os::CompareNames(fileName, other.fileName) <=> 0;
}

std::unique_ptr<QXStorable> HFSTextFolderDoc::DeepCopy() const {
    return std::make_unique<HFSTextFolderDoc>(*this);
}

std::uint32_t HFSTextFolderDoc::StoreSize() const {
    return HFSDoc::StoreSize() + sizeof modDate;
}

void HFSTextFolderDoc::Store(QXOutputBlock& out) const {
    HFSDoc::Store(out);
    out.WriteUInt32(modDate);
}

std::unique_ptr<QXStorable> HFSTextFolderDoc::Restore(QXInputBlock& in) const {
    return NewRestored<HFSTextFolderDoc>(in);
}

void HFSTextFolderDoc::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    HFSDoc::Restoring(in, prototype);
    modDate = in.ReadUInt32();
}

// The date is compared before LessThan() looks at the names' bytes, so "read" with date 3 comes
// before "Read" with date 5. One file with two dates makes two documents.
std::weak_ordering HFSTextFolderDoc::Compare(const HFSDoc& other) const {
    if (const std::weak_ordering order = HFSDoc::Compare(other); std::is_neq(order))
        return order;
    // Stored sets have these dates in signed order.
    return static_cast<std::int32_t>(modDate) <=>
           static_cast<std::int32_t>(static_cast<const HFSTextFolderDoc&>(other).modDate);
}

} // namespace vandrel
