#pragma once

#include "toolkit/index/term/TermIndex.h"

#include <array>
#include <span>

namespace vandrel {

/// One term's record in each of an accessor's indexes; null where an index lacks the term.
using TermInfos = QXVector<std::unique_ptr<TermInfo>>;

/// The weighting formulas (docs/ranking.md), and the one figure that they need of a collection:
/// its number of documents. The precision of each step is part of the formula.
class Similarity : public QXObject {
public:
    explicit Similarity(std::span<TermIndex* const> indices);

    /// ln(N / df) + 1: how rare a term is that `df` of the N documents hold.
    float SlowScale(std::uint32_t df) const;
    float TermScaleFactor(std::uint32_t df) const {
        return df < TableSize ? scaleTable[df] : SlowScale(df);
    }
    float TermScaleFactor(const TermInfos& infos) const {
        return TermScaleFactor(TotalDocCount(infos));
    }
    float MaxTermScaleFactor() const { return TermScaleFactor(1); }

    /// The number of documents that hold the term. Raises IndexInvalid for a record that has none.
    static std::uint32_t TotalDocCount(const TermInfos& infos);

    /// ln(tf + 1): how much `tf` occurrences count for.
    static float SlowLog(std::uint32_t tf);
    float FastLog(std::uint32_t tf) const { return tf < TableSize ? logTable[tf] : SlowLog(tf); }

    float TermWeight(float scale, std::uint32_t tf) const { return FastLog(tf) * scale; }
    /// What a query term of that weight and scale adds to a document that holds it `tf` times.
    float TermScorePower(float weight, float scale, std::uint32_t tf) const {
        return TermWeight(scale, tf) * weight;
    }

    /// The bonus for each matched term after the first, in a query of `n` terms.
    float CoordinationFactor(float n) const {
        return 1.0f / ((n - coordinationDegree) * (n - coordinationDegree));
    }
    static float CoordinationScore(float score, std::uint32_t matched, float factor) {
        return static_cast<float>(matched - 1) * factor + score;
    }
    float GetRankedCoordinationDegree() const { return coordinationDegree; }
    void SetRankedCoordinationDegree(float degree) { coordinationDegree = degree; }

    /// The root of the document's length.
    static float DocNorm(const DocInfo& doc);

private:
    static constexpr std::uint32_t TableSize = 10;

    float totalDocCount = 0;
    std::array<float, TableSize> scaleTable;
    std::array<float, TableSize> logTable;
    float coordinationDegree = 0.5f;
};

/// What scales weights to a vector of length 1, given the sum of their squares; 1 when that is 0.
float NormalizingFactor(float sumOfSquares);

/// The nearest whole number, halves upward, as far as a word can hold it; 0 for not a number.
std::uint32_t QXRound(float x);

} // namespace vandrel
