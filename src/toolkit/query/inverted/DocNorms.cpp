/*
 * Condenses document lengths into one byte per id and extends that table as an index grows,
 * returning what the new norms add to the caller's total.
 */
#include "toolkit/query/inverted/DocNorms.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

std::uint8_t DocNorms::NormOfLength(std::uint32_t length) {
    // This is twice the square root of the length. A length of 100 gives 20 and so norm 21, and
    // lengths from 16129 up give 255. Adding 1 keeps an empty document apart from 0, which means
    // no document.
    const auto root = static_cast<std::uint32_t>(std::sqrt(4.0 * length));
    return std::min(root + 1, 255u);
}

std::uint32_t DocNorms::Extend(const TermIndex& index, Progress& progress) {
    const DocID counter = index.GetMaxDocID();
    if (counter <= MaxDocID()) {
        SetLimit(counter);
        return 0;
    }

    std::uint32_t sum = 0;
    const auto records = index.GetDocInfoIterator();
    while (const auto record = records->NextAs<DocInfo>()) {
        QXRequire(IsIDInRange(record->GetDocID(), counter), "invalid docID", IndexInvalid);
        // The iterator also passes documents that already have a norm; counting them again would
        // inflate the sum.
        if (record->GetDocID() >= MaxDocID()) {
            const std::uint8_t norm = NormOfLength(record->GetDocumentLength());
            Set(record->GetDocID(), norm);
            sum += norm;
        }
        progress.StepCheck();
    }
    SetLimit(counter);
    return sum;
}

} // namespace vandrel
