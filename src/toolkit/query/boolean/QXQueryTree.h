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
    explicit QXQueryTree(QXOperator op) { SetOperator(op); }
    /// A leaf. Its word belongs to `terms`, which must outlive it.
    QXQueryTree(std::string_view text, QXBooleanQueryTermNodeList& terms) { SetTerm(text, terms); }
    /// And, Or or Not of two trees.
    QXQueryTree(QXOperator op, std::unique_ptr<QXQueryTree> left,
                std::unique_ptr<QXQueryTree> right)
        : op(op), left(std::move(left)), right(std::move(right)) {}

    /// Makes the node empty, without children.
    void Initialize() { *this = {}; }
    /// Takes And, Or, Not and Term; any other value leaves the node as it was.
    void SetOperator(QXOperator newOperator);
    /// Makes the node a leaf of `text`, whose word is entered into `terms`, which must outlive it.
    void SetTerm(std::string_view text, QXBooleanQueryTermNodeList& terms);
    void SetLeft(std::unique_ptr<QXQueryTree> tree) { left = std::move(tree); }
    void SetRight(std::unique_ptr<QXQueryTree> tree) { right = std::move(tree); }
    /// Deletes the right subtree and then the left one, which leaves the node empty.
    void DestroyTree();

    QXOperator GetOperator() const { return op; }
    bool HasTerm() const { return op == QXOperator::Term; }
    bool HasChild() const {
        return op == QXOperator::And || op == QXOperator::Or || op == QXOperator::Not;
    }
    std::string_view GetTerm() const { return node->GetTerm(); }
    std::uint32_t GetTermLength() const { return node->GetTermLength(); }
    const QXQueryTree* GetLeft() const { return left.get(); }
    const QXQueryTree* GetRight() const { return right.get(); }
    void DumpTree() const {}

    /// Raises QXAccessorInvalidQuery when an operand or a child is missing.
    void Validate() const;

    /// The lowest document at which the tree can next be true, or NoMoreDocs.
    DocID GetMin();
    /// Forgets those, for the next index.
    void ResetMins();

    /// Whether the document satisfies the tree. Every word that is looked at and found adds to
    /// `match`, on whichever side it stands.
    bool Evaluate(DocID docID, QueryMatch& match);

private:
    /// A leaf with its word, or an operator with both its operands.
    bool IsComplete() const;
    DocID ComputeMin();

    QXOperator op = QXOperator::Empty;
    DocID min = 0; ///< 0 while it is not known.
    QXBooleanQueryTermNode* node = nullptr;
    std::unique_ptr<QXQueryTree> left;
    std::unique_ptr<QXQueryTree> right;
};

} // namespace vandrel
