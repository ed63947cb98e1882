#include "toolkit/corpus/memory/SentenceCorpus.h"

#include "toolkit/storage/VInt.h"

namespace vandrel {

SentenceDoc::SentenceDoc(std::string_view text, std::uint32_t sentenceNumber,
                         std::uint32_t groupNumber, std::uint32_t rank, RankedHit* hit)
    : StringDoc(text),
      sentenceNumber(sentenceNumber),
      rank(rank),
      groupNumber(groupNumber),
      rankedHit(hit) {}

std::unique_ptr<QXStorable> SentenceDoc::DeepCopy() const {
    return std::make_unique<SentenceDoc>(*this);
}

std::uint32_t SentenceDoc::StoreSize() const {
    return StringDoc::StoreSize() + VInt32Size(sentenceNumber) + VInt32Size(groupNumber) +
           VInt32Size(rank);
}

void SentenceDoc::Store(QXOutputBlock& out) const {
    StringDoc::Store(out);
    for (const std::uint32_t field : {sentenceNumber, groupNumber, rank})
        VInt32Write(field, out);
}

std::unique_ptr<QXStorable> SentenceDoc::Restore(QXInputBlock& in) const {
    return NewRestored<SentenceDoc>(in);
}

void SentenceDoc::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    StringDoc::Restoring(in, prototype);
    sentenceNumber = VInt32Read(in);
    groupNumber = VInt32Read(in);
    rank = VInt32Read(in);
}

bool SentenceDoc::LessThan(const QXOrderedStorable& other) const {
    return sentenceNumber < static_cast<const SentenceDoc&>(other).sentenceNumber;
}

bool SentenceDoc::Equal(const QXOrderedStorable& other) const {
    return sentenceNumber == static_cast<const SentenceDoc&>(other).sentenceNumber;
}

std::unique_ptr<QXDoc> SentenceCorpus::GetProtoDoc() const {
    return std::make_unique<SentenceDoc>();
}

} // namespace vandrel
