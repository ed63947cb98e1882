#pragma once

#include "toolkit/query/boolean/BooleanOperators.h"
#include "toolkit/query/boolean/QXQueryTree.h"

namespace vandrel {

/// A boolean query, to be run over the indexes of an inverted accessor:
///
///     Initialize(), SetUpQuery(), and then for each index
///         InitializeQuery(); Evaluate(GetMin()) until that is NoMoreDocs; ResetMins()
class QXBooleanQuery : public BooleanOperators, public QXStruct {
public:
    explicit QXBooleanQuery(const BooleanOperators& operators = {}) : BooleanOperators(operators) {}

    /// Parses `text` in place of any earlier one; false, and the earlier one kept, when it is
    /// empty. Raises what QXParser does, and QXAccessorInvalidQuery when an operand is missing; the
    /// query then matches nothing.
    bool Initialize(std::string_view text);

    /// False when there is nothing to search for, or `progress` asked to stop.
    bool SetUpQuery(const RankedAccessor& accessor, RankedProgressData& progress) {
        return terms.SetUpQuery(accessor, progress);
    }
    void InitializeQuery(const InvertedIndex& index, std::uint32_t indexNumber) {
        terms.InitializeQuery(index, indexNumber);
    }

    /// The next document that may satisfy the query. Calls Reset().
    DocID GetMin();
    bool Evaluate(DocID docID, QueryMatch& match) { return tree->Evaluate(docID, match); }

    /// Readies the query for the next document, and for the next index.
    void Reset() { terms.Reset(); }
    void ResetMins() { tree->ResetMins(); }

    /// The number of distinct words.
    std::uint32_t Count() const { return terms.GetCount(); }

private:
    QXBooleanQueryTermNodeList terms;
    std::unique_ptr<QXQueryTree> tree = std::make_unique<QXQueryTree>();
};

} // namespace vandrel
