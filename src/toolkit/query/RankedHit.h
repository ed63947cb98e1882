#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/query/QXHit.h"

namespace vandrel {

using QXTerms = QXVector<std::unique_ptr<QXTerm>>;

/// A hit with its score, and the query's terms that count most for it.
class RankedHit : public QXHit {
public:
    RankedHit(QXIndex* index, const QXDoc& document, float score, QXTerms terms = {})
        : QXHit(index, document), score(score), terms(std::move(terms)) {}

    /// In the result of a search: divided by that search's best score.
    float GetScore() const { return score; }
    void SetScore(float newScore) { score = newScore; }

    /// The best first.
    const QXTerms& GetTerms() const { return terms; }

    std::unique_ptr<RankedHit> DeepCopy() const {
        QXTerms copies;
        for (const auto& term : terms)
            copies.push_back(CopyOf(*term));
        return std::make_unique<RankedHit>(GetIndex(), GetDocument(), score, std::move(copies));
    }

private:
    float score;
    QXTerms terms;
};

using RankedHits = QXVector<std::unique_ptr<RankedHit>>;

} // namespace vandrel
