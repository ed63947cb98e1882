#include "toolkit/corpus/memory/QXExtentCorpus.h"

#include "toolkit/corpus/StringDocText.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {
namespace {

/// The record begins with a word that stands for the text. It is written as 0 and never used.
constexpr std::uint32_t kTextWordSize = 4;

std::string_view Passage(std::string_view text, const QXExtentDoc& extent) {
    QXRequire(std::uint64_t{extent.GetOffset()} + extent.GetLength() <= text.size(),
              "extent lies outside its text", InvalidDocument);
    return text.substr(extent.GetOffset(), extent.GetLength());
}

} // namespace

QXExtentDoc::QXExtentDoc(std::string_view text, std::uint32_t offset, std::uint32_t length,
                         std::uint32_t extentNumber, std::uint32_t groupNumber, std::uint32_t rank,
                         RankedHit* hit)
    : text(text),
      offset(offset),
      length(length),
      extentNumber(extentNumber),
      rank(rank),
      groupNumber(groupNumber),
      rankedHit(hit) {}

QXString QXExtentDoc::GetExtent() const {
    return QXString(Passage(text, *this));
}

std::unique_ptr<QXStorable> QXExtentDoc::DeepCopy() const {
    return std::make_unique<QXExtentDoc>(*this);
}

std::uint32_t QXExtentDoc::StoreSize() const {
    return kTextWordSize + VInt32Size(offset) + VInt32Size(length) + VInt32Size(extentNumber) +
           VInt32Size(groupNumber) + VInt32Size(rank);
}

void QXExtentDoc::Store(QXOutputBlock& out) const {
    out.WriteUInt32(0);
    for (const std::uint32_t field : {offset, length, extentNumber, groupNumber, rank})
        VInt32Write(field, out);
}

std::unique_ptr<QXStorable> QXExtentDoc::Restore(QXInputBlock& in) const {
    return NewRestored<QXExtentDoc>(in);
}

void QXExtentDoc::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    in.ReadUInt32();
    text = static_cast<const QXExtentDoc&>(prototype).text;
    offset = VInt32Read(in);
    length = VInt32Read(in);
    extentNumber = VInt32Read(in);
    groupNumber = VInt32Read(in);
    rank = VInt32Read(in);
}

bool QXExtentDoc::LessThan(const QXOrderedStorable& other) const {
    return extentNumber < static_cast<const QXExtentDoc&>(other).extentNumber;
}

bool QXExtentDoc::Equal(const QXOrderedStorable& other) const {
    return extentNumber == static_cast<const QXExtentDoc&>(other).extentNumber;
}

std::unique_ptr<QXDoc> QXExtentCorpus::GetProtoDoc() const {
    return std::make_unique<QXExtentDoc>(text, 0, 0, 0, 0);
}

std::unique_ptr<QXDocText> QXExtentCorpus::GetDocText(const QXDoc& doc) {
    const auto& extent = static_cast<const QXExtentDoc&>(doc);
    return std::make_unique<StringDocText>(Passage(text.empty() ? extent.GetText() : text, extent));
}

} // namespace vandrel
