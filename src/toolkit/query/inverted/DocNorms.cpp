#include "toolkit/query/inverted/DocNorms.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

namespace {

constexpr DocID NearLimit = 1 << 22;

} // namespace

std::uint8_t DocNorms::NormOfLength(std::uint32_t length) {
    const auto root = static_cast<std::uint32_t>(std::sqrt(4.0 * length));
    return std::min(root + 1, 255u);
}

std::uint8_t DocNorms::GetFar(DocID docID) const {
    QXRequire(docID < maxDocID, "invalid docID", IndexInvalid);
    return far.Get(docID);
}

void DocNorms::Set(DocID docID, std::uint8_t norm) {
    if (docID >= NearLimit) {
        far.Put(docID, norm);
        return;
    }
    near.resize(std::max<std::size_t>(near.size(), docID + 1));
    near[docID] = norm;
}

std::uint32_t DocNorms::Extend(const TermIndex& index, Progress& progress) {
    const DocID counter = index.GetMaxDocID();
    if (counter <= maxDocID)
        return 0;

    std::uint32_t sum = 0;
    const auto records = index.GetDocInfoIterator();
    while (const auto record = records->NextAs<DocInfo>()) {
        QXRequire(IsIDInRange(record->GetDocID(), counter), "invalid docID", IndexInvalid);
        if (record->GetDocID() >= maxDocID) {
            const std::uint8_t norm = NormOfLength(record->GetDocumentLength());
            Set(record->GetDocID(), norm);
            sum += norm;
        }
        progress.StepCheck();
    }
    maxDocID = counter;
    return sum;
}

void DocNorms::Store(QXOutputBlock& out) const {
    out.WriteUInt32(maxDocID);
    for (DocID docID = 0; docID < maxDocID; ++docID)
        out.WriteByte(Get(docID));
}

void DocNorms::Restore(QXInputBlock& in, std::uint32_t count) {
    near.resize(in.CheckCount(count));
    in.ReadBuffer(near);
    maxDocID = count;
}

} // namespace vandrel
