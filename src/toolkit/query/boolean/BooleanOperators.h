#pragma once

#include <cstdint>

namespace vandrel {

/// A character of a query: a single byte, or a first byte times 256 plus the second.
using QueryChar = std::uint16_t;

/// The five characters that mean something in a boolean query.
class BooleanOperators {
public:
    QueryChar GetAndOperator() const { return andOperator; }
    QueryChar GetOrOperator() const { return orOperator; }
    QueryChar GetNotOperator() const { return notOperator; }
    QueryChar GetLeftFence() const { return leftFence; }
    QueryChar GetRightFence() const { return rightFence; }

    void SetAndOperator(QueryChar c) { andOperator = c; }
    void SetOrOperator(QueryChar c) { orOperator = c; }
    void SetNotOperator(QueryChar c) { notOperator = c; }
    void SetLeftFence(QueryChar c) { leftFence = c; }
    void SetRightFence(QueryChar c) { rightFence = c; }

    bool IsOperator(QueryChar c) const {
        return c == andOperator || c == orOperator || c == notOperator || c == leftFence ||
               c == rightFence;
    }

private:
    QueryChar orOperator = '|';
    QueryChar andOperator = '&';
    QueryChar notOperator = '!';
    QueryChar leftFence = '(';
    QueryChar rightFence = ')';
};

} // namespace vandrel
