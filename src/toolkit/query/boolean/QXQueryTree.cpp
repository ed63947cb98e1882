/*
 * Finds candidate documents and tests them against a tree of operators and words. GetMin caches in
 * each node a lower bound for its next match, and Evaluate drops the bounds of the operators it
 * passes through while leaves refresh theirs from their word's queue. Documents must therefore be
 * evaluated in ascending order, and ResetMins must run before the next index.
 */
#include "toolkit/query/boolean/QXQueryTree.h"

#include "toolkit/core/QXException.h"

#include <algorithm>

namespace vandrel {

void QXQueryTree::SetOperator(QXOperator newOperator) {
    if (newOperator >= QXOperator::And && newOperator <= QXOperator::Term)
        op = newOperator;
}

void QXQueryTree::SetTerm(std::string_view text, QXBooleanQueryTermNodeList& terms) {
    Initialize();
    node = &terms.AddNode(text);
    op = QXOperator::Term;
}

void QXQueryTree::DestroyTree() {
    right.reset();
    left.reset();
    Initialize();
}

bool QXQueryTree::IsComplete() const {
    return HasTerm() ? node != nullptr : HasChild() && left && right;
}

void QXQueryTree::Validate() const {
    QXRequire(IsComplete(), "invalid query", QXAccessorInvalidQuery);
    if (HasChild()) {
        left->Validate();
        right->Validate();
    }
}

DocID QXQueryTree::GetMin() {
    if (min == 0)
        min = ComputeMin();
    return min;
}

// With the words next at 4 and 9, Or gives 4 and And gives 9, since no lower document can hold
// both. Not can rely on its left side alone. The result is only a candidate, which Evaluate still
// has to confirm.
DocID QXQueryTree::ComputeMin() {
    if (!IsComplete())
        return NoMoreDocs;
    switch (op) {
    case QXOperator::Term:
        return node->NextDocID();
    case QXOperator::Or:
        return std::min(left->GetMin(), right->GetMin());
    case QXOperator::And:
        return std::max(left->GetMin(), right->GetMin());
    case QXOperator::Not:
        return left->GetMin();
    case QXOperator::Empty:
        break;
    }
    return NoMoreDocs;
}

void QXQueryTree::ResetMins() {
    // Without this, a node that had reached NoMoreDocs would stay false in every later index.
    min = 0;
    for (QXQueryTree* child : {left.get(), right.get()})
        if (child && !HasTerm())
            child->ResetMins();
}

bool QXQueryTree::Evaluate(DocID docID, QueryMatch& match) {
    if (docID < min || min == NoMoreDocs || !IsComplete())
        return false;

    if (HasTerm()) {
        const bool holds = node->Evaluate(docID, match);
        min = node->NextDocID();
        return holds;
    }

    // The children may move on below, so the bound has to be computed afresh by the next GetMin.
    min = 0;
    const bool inLeft = left->Evaluate(docID, match);
    // Evaluated even when the left side has settled the answer, so that its words can score and
    // move on.
    const bool inRight = right->Evaluate(docID, match);
    if (op == QXOperator::Or)
        return inLeft || inRight;
    // And needs the right side to be true, Not needs it to be false.
    return inLeft && inRight == (op == QXOperator::And);
}

} // namespace vandrel
