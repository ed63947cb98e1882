/*
 * Turns a text and some indexed documents into one list of weighted terms. Initialize() counts
 * terms into a map for each source, enters them, looks each up in the indexes, and only then adds
 * up the weights, which need the scales. A step that returns true was asked to stop, and ends the
 * rest.
 */
#include "toolkit/query/QXQuery.h"

#include "toolkit/core/QXException.h"
#include "toolkit/core/QXSort.h"
#include "toolkit/corpus/QXDocText.h"

#include <cmath>

namespace vandrel {

bool QXQuery::Initialize() {
    if (indices.empty())
        return false;
    const Phase phase(2, *progress);

    // One map for each document, and the last for the text, as every index reads it.
    QXVector<TFMap> maps(GetNumberOfQueryDocs() + 1);
    if (const QXDocText* text = GetQueryText()) {
        for (const TermIndex* index : indices)
            maps.back().AddDocText(*index, text->DeepCopy(), nullptr);
    }
    if (ComputeDocTFMaps(maps))
        return true;

    // The entries borrow their terms from the maps, which die with this call. LookUp() points the
    // known ones at an index's term instead, so a stop before that leaves pointers to nothing.
    for (const TFMap& map : maps) {
        for (const TFEntry& counted : map)
            Put({.term = counted.term.get(), .termInfos = {}});
    }
    if (ComputeTermScaleFactors())
        return true;

    for (const TFMap& map : maps)
        WeightTFMap(map);
    return false;
}

int QXQuery::RankedQueryDocOrder(const RankedQueryDoc& a, const RankedQueryDoc& b) const {
    // Indexes rank by their place in the query's list, not by address.
    if (a.index != b.index) {
        const auto place = [&](const TermIndex* index) {
            return std::ranges::find(indices, index);
        };
        if (const auto distance = place(a.index) - place(b.index); distance != 0)
            return distance < 0 ? -1 : 1;
    }
    return a.document->LessThan(*b.document) ? -1 : !a.document->Equal(*b.document);
}

// Sorting puts the documents of one index side by side, so that it is asked once for the whole
// run. Documents of A, A and B fill maps 0 and 1, then map 2; the last map, the text's, is left
// alone.
bool QXQuery::ComputeDocTFMaps(std::span<TFMap> maps) {
    QXSort(queryDocs, [&](const auto& a, const auto& b) { return RankedQueryDocOrder(a, b); });

    QXVector<QXVector<const QXDoc*>> runs;
    for (std::size_t i = 0; i < queryDocs.size(); ++i) {
        if (i == 0 || queryDocs[i].index != queryDocs[i - 1].index)
            runs.emplace_back();
        runs.back().push_back(queryDocs[i].document);
    }

    const Phase phase(std::max<std::size_t>(runs.size(), 1), *progress);
    std::size_t first = 0;
    for (const auto& run : runs) {
        if (queryDocs[first].index->GetTFMaps(run, maps.subspan(first, run.size()), *progress))
            return true;
        first += run.size();
    }
    return false;
}

bool QXQuery::ComputeTermScaleFactors() {
    const Phase phase(Count(), *progress);
    for (Node* node = First(); node;) {
        // Stepping on comes first, as Remove() below may take this node away.
        RQEntry& entry = std::exchange(node, Next(node))->data;
        const bool isKnown = LookUp(entry);

        progress->Current().SetTerm(entry.term);
        const bool stop = progress->StepCheck();
        progress->Current().SetTerm(nullptr);
        if (stop)
            return true;

        if (!isKnown)
            QXRequire(Remove(*entry.term), "unable to remove queued node", QXAssertionFailure);
    }
    return false;
}

/// Gives the entry its records and its scale; false when no document can hold the term.
bool QXQuery::LookUp(RQEntry& entry) const {
    entry.termInfos.reserve(indices.size());
    for (const TermIndex* index : indices) {
        if (const auto& info = entry.termInfos.emplace_back(index->FindTermInfo(*entry.term)))
            entry.term = &info->GetTerm();
    }
    entry.scale = similarity->TermScaleFactor(entry.termInfos);
    return std::isfinite(entry.scale);
}

/// Adds the map to the entries' weights, as a vector of length 1.
void QXQuery::WeightTFMap(const TFMap& map) {
    // Removed terms weigh 0 and so do not lengthen the vector.
    const auto weightOf = [&](const TFEntry& counted) {
        const RQEntry* entry = Get(*counted.term);
        return entry ? similarity->TermWeight(entry->scale, counted.count) : 0;
    };

    float sum = 0;
    for (const TFEntry& counted : map) {
        const float weight = weightOf(counted);
        sum += weight * weight;
    }
    // A map without known terms, or whose sum overflows, adds nothing.
    if (sum == 0 || !std::isfinite(sum))
        return;

    // Weights of 3 and 4 give a sum of 25 and a factor of 0.2, and so add 0.6 and 0.8.
    const float norm = NormalizingFactor(sum);
    for (const TFEntry& counted : map)
        SetWeight(*counted.term, weightOf(counted) * norm);
}

void QXQuery::SetWeight(const QXTerm& term, float weight) {
    if (RQEntry* entry = Get(term))
        entry->weight += weight;
    else
        QXRequire(weight == 0, "weight for non existing term!", QXAssertionFailure);
}

} // namespace vandrel
