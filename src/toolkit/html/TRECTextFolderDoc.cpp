/*
 * Stores a page section behind the fields of its base record and reads it back. Store(),
 * StoreSize(), Restoring() and Skip() share one layout: base, text range, title, anchor, abstract,
 * second range. A change to one needs the same change in the others, or whatever follows in the
 * block is misread.
 */
#include "toolkit/html/TRECTextFolderDoc.h"

#include "toolkit/storage/CountedString.h"

namespace vandrel {
namespace {

std::uint32_t RangeSize(ByteRange range) {
    return VInt32Size(range.start) + VInt32Size(range.length);
}

void WriteRange(ByteRange range, QXOutputBlock& out) {
    VInt32Write(range.start, out);
    VInt32Write(range.length, out);
}

ByteRange ReadRange(QXInputBlock& in) {
    // The start was written before the length, so it must be read first.
    const std::uint32_t start = VInt32Read(in);
    return {start, VInt32Read(in)};
}

} // namespace

std::unique_ptr<QXStorable> TRECTextFolderDoc::DeepCopy() const {
    return std::make_unique<TRECTextFolderDoc>(*this);
}

std::uint32_t TRECTextFolderDoc::StoreSize() const {
    return RelativePathDoc::StoreSize() + RangeSize(section.text) +
           CountedStringSize(section.title) + CountedStringSize(section.anchor) +
           CountedStringSize(section.abstract) + RangeSize(section.second);
}

void TRECTextFolderDoc::Store(QXOutputBlock& out) const {
    RelativePathDoc::Store(out);
    WriteRange(section.text, out);
    CountedStringWrite(section.title, out);
    CountedStringWrite(section.anchor, out);
    CountedStringWrite(section.abstract, out);
    WriteRange(section.second, out);
}

std::unique_ptr<QXStorable> TRECTextFolderDoc::Restore(QXInputBlock& in) const {
    return NewRestored<TRECTextFolderDoc>(in);
}

void TRECTextFolderDoc::Skip(QXInputBlock& in) const {
    CountedStringSkip(in); // The path
    // The date has a fixed size; sizeof does not call GetModDate().
    in.Skip(sizeof(GetModDate()));
    // The numbers vary in size, so they are read and dropped to get past them.
    ReadRange(in);
    CountedStringSkip(in); // The title
    CountedStringSkip(in); // The anchor
    CountedStringSkip(in); // The abstract
    ReadRange(in);
}

void TRECTextFolderDoc::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    RelativePathDoc::Restoring(in, prototype);
    section.text = ReadRange(in);
    section.title = CountedStringRead(in);
    section.anchor = CountedStringRead(in);
    section.abstract = CountedStringRead(in);
    section.second = ReadRange(in);
}

std::weak_ordering TRECTextFolderDoc::Compare(const PathDoc& other) const {
    if (const std::weak_ordering order = RelativePathDoc::Compare(other); std::is_neq(order))
        return order;
    // When the base records tie, the text start decides: sections of one page that start at 0 and
    // 500 sort in that order. Equal starts compare as equivalent, whatever the titles.
    return section.text.start <=> static_cast<const TRECTextFolderDoc&>(other).section.text.start;
}

} // namespace vandrel
