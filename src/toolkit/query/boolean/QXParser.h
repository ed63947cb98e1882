#pragma once

#include "toolkit/query/boolean/BooleanOperators.h"
#include "toolkit/query/boolean/QXQueryTree.h"

#include <string_view>

namespace vandrel {

/// Turns the text of a boolean query (docs/ranking.md) into a tree.
class QXParser : public BooleanOperators {
public:
    explicit QXParser(std::string_view text = {}, const BooleanOperators& operators = {})
        : BooleanOperators(operators), text(text) {}

    void SetText(std::string_view newText) { text = newText; }

    /// The tree, whose words are entered into `terms`; null for an empty text. A missing operand
    /// leaves an empty node. Raises QXAccessorInvalidQuery for fences that do not pair up, and
    /// QXAssertionFailure for more than 99 words and operators.
    std::unique_ptr<QXQueryTree> Parse(QXBooleanQueryTermNodeList& terms) const;

private:
    QXString text;
};

} // namespace vandrel
