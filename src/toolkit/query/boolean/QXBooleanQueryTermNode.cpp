/*
 * Finds and scores the distinct words of a boolean query in ascending documents. SetUpQuery weighs
 * the terms of a word, InitializeQuery places its queue on one index, and Evaluate then moves that
 * queue forward. A word that was found stays true until the list's Reset, which must therefore run
 * between documents.
 */
#include "toolkit/query/boolean/QXBooleanQueryTermNode.h"

#include "toolkit/query/QueryTrimming.h"
#include "toolkit/query/RankedAccessor.h"

#include <algorithm>

namespace vandrel {

bool QXBooleanQueryTermNode::SetUpQuery(const RankedAccessor& accessor,
                                        RankedProgressData& progress) {
    query.Clear();
    if (accessor.PrepareQuery(query, progress))
        return false;
    TrimRankedQuery(query);
    return true;
}

bool QXBooleanQueryTermNode::Evaluate(DocID docID, QueryMatch& match) {
    // Leaves of the same word share this node. In "a & (a | b)" the second "a" is answered here,
    // since the queue has already moved past the document, and the score is not added twice.
    if (alreadyTrue)
        return true;
    queue.SkipTo(docID);
    if (queue.FirstDocID() != docID)
        return false;
    for (const FreqPSHead& head : queue.PopDocument())
        match.score += head.Score(query.GetSimilarity());
    ++match.matched;
    alreadyTrue = true;
    return true;
}

QXBooleanQueryTermNode& QXBooleanQueryTermNodeList::AddNode(std::string_view text) {
    // Words are compared exactly as written, so two spellings get two nodes.
    const auto known = std::ranges::find(nodes, text, &QXBooleanQueryTermNode::GetTerm);
    if (known != nodes.end())
        return **known;
    return *nodes.emplace_back(std::make_unique<QXBooleanQueryTermNode>(text));
}

bool QXBooleanQueryTermNodeList::SetUpQuery(const RankedAccessor& accessor,
                                            RankedProgressData& progress) {
    const auto setUp = [&](const auto& node) { return node->SetUpQuery(accessor, progress); };
    // The test for an empty list is needed because all_of is true of no nodes. It stops at the
    // first word whose setup fails.
    return !nodes.empty() && std::ranges::all_of(nodes, setUp);
}

void QXBooleanQueryTermNodeList::InitializeQuery(const InvertedIndex& index,
                                                 std::uint32_t indexNumber) {
    for (const auto& node : nodes)
        node->InitializeQuery(index, indexNumber);
}

void QXBooleanQueryTermNodeList::Reset() {
    for (const auto& node : nodes)
        node->SetAlreadyTrue(false);
}

} // namespace vandrel
