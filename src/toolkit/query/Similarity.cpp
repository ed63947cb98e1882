/*
 * Supplies the numbers behind term weights: logarithms of document and term counts, and factors
 * for vector lengths. The constructor adds up the documents of all the indexes before it fills the
 * tables, because SlowScale() reads that total.
 */
#include "toolkit/query/Similarity.h"

#include "toolkit/core/QXException.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vandrel {

Similarity::Similarity(std::span<TermIndex* const> indices) {
    for (const TermIndex* index : indices)
        totalDocCount += static_cast<float>(index->GetDocCount());
    for (std::uint32_t i = 0; i < TableSize; ++i) {
        scaleTable[i] = SlowScale(i);
        logTable[i] = SlowLog(i);
    }
}

float Similarity::SlowScale(std::uint32_t df) const {
    // With 1000 documents, a term in 10 of them gets ln(100) + 1, about 5.6, and one in all of
    // them gets 1.
    const double ratio = totalDocCount / static_cast<float>(df);
    return static_cast<float>(std::log(ratio) + 1);
}

float Similarity::SlowLog(std::uint32_t tf) {
    return static_cast<float>(std::log(static_cast<double>(tf + 1)));
}

std::uint32_t Similarity::TotalDocCount(const TermInfos& infos) {
    std::uint32_t total = 0;
    for (const auto& info : infos) {
        if (!info)
            continue;
        QXRequire(info->GetDocumentCount() > 0, "term without documents", IndexInvalid);
        total += info->GetDocumentCount();
    }
    return total;
}

float Similarity::DocNorm(const DocInfo& doc) {
    return static_cast<float>(std::sqrt(static_cast<double>(doc.GetDocumentLength())));
}

float NormalizingFactor(float sumOfSquares) {
    const double length = std::sqrt(static_cast<double>(sumOfSquares));
    // A vector of length 0 keeps a factor of 1, which avoids a division by 0.
    return length == 0 ? 1 : static_cast<float>(1 / length);
}

std::uint32_t QXRound(float x) {
    constexpr double largest = std::numeric_limits<std::uint32_t>::max();
    const double rounded = std::floor(static_cast<double>(x + 0.5f));
    // 2.5 becomes 3; negative numbers and NaN become 0, and too large ones the maximum, as casting
    // them directly would be undefined.
    return rounded > 0 ? static_cast<std::uint32_t>(std::min(rounded, largest)) : 0;
}

} // namespace vandrel
