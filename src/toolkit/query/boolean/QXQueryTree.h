#pragma once

#include "toolkit/query/boolean/QXBooleanQueryTermNode.h"

namespace vandrel {

enum class QXOperator : std::uint8_t {
    Empty, ///< Stands where an operand is missing.
    And,
    Or,
    Not, ///< The left side, but not the right.
    Term,
};

/// A parsed boolean query, or a part of one. It is evaluated at ever higher documents of an index.
class QXQueryTree : public QXStruct {
public:
    QXQueryTree() = default;
    /// A leaf. Its word belongs to `terms`, which must outlive it.
    QXQueryTree(std::string_view text, QXBooleanQueryTermNodeList& terms)
        : op(QXOperator::Term), node(&terms.AddNode(text)) {}
    /// And, Or or Not of two trees.
    QXQueryTree(QXOperator op, std::unique_ptr<QXQueryTree> left,
                std::unique_ptr<QXQueryTree> right)
        : op(op), left(std::move(left)), right(std::move(right)) {}

    QXOperator GetOperator() const { return op; }
    bool HasTerm() const { return op == QXOperator::Term; }
    bool HasChild() const { return left != nullptr; }
    std::string_view GetTerm() const { return node->GetTerm(); }
    const QXQueryTree* GetLeft() const { return left.get(); }
    const QXQueryTree* GetRight() const { return right.get(); }
    void DumpTree() const {}

    /// Raises QXAccessorInvalidQuery when an operand is missing.
    void Validate() const;

    /// The lowest document at which the tree can next be true, or NoMoreDocs.
    DocID GetMin();
    /// Forgets those, for the next index.
    void ResetMins();

    /// Whether the document satisfies the tree. Every word that is looked at and found adds to
    /// `match`, on whichever side it stands.
    bool Evaluate(DocID docID, QueryMatch& match);

private:
    DocID ComputeMin();

    QXOperator op = QXOperator::Empty;
    DocID min = 0; ///< 0 while it is not known.
    QXBooleanQueryTermNode* node = nullptr;
    std::unique_ptr<QXQueryTree> left;
    std::unique_ptr<QXQueryTree> right;
};

} // namespace vandrel
