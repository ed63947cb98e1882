#pragma once

#include "toolkit/query/boolean/QXBooleanQuery.h"

namespace vandrel {

/// The words of a query, by what they ask of a document.
struct QueryWords {
    QXVector<std::string_view> optional;
    QXVector<std::string_view> required;
    QXVector<std::string_view> excluded;

    bool empty() const { return optional.empty() && required.empty() && excluded.empty(); }
};

/// A query of plain words, run as a QXBooleanQuery is. A document must hold every required word and
/// no excluded one. The other words add to its score; without required words, it must hold one.
class HighLevelQuery : public QXObject {
public:
    /// The words are joined with `operators`, which also keep their meaning inside a word.
    explicit HighLevelQuery(const BooleanOperators& operators)
        : main(operators), optional(operators) {}

    void SetRequiredOperator(QueryChar c) { requiredOperator = c; }
    void SetExcludeOperator(QueryChar c) { excludeOperator = c; }

    /// Both replace any earlier words; false when there are none. Empty words are dropped.
    bool Initialize(std::string_view text) { return Initialize(BuildQueries(text)); }
    bool Initialize(QueryWords words);

    /// Splits `text` at spaces and marks. A mark counts only at the start of a word.
    QueryWords BuildQueries(std::string_view text) const;

    bool SetUpQuery(const RankedAccessor& accessor, RankedProgressData& progress);
    void InitializeQuery(const InvertedIndex& index, std::uint32_t indexNumber);
    DocID GetMin();
    bool Evaluate(DocID docID, QueryMatch& match);
    void Reset();
    void ResetMins();
    std::uint32_t Count() const { return main.Count(); }

private:
    QXString MakeQuery(std::span<const std::string_view> words, QueryChar joiner) const;
    QXString CombineQuery(std::string_view a, std::string_view b, QueryChar joiner) const;
    bool IsRequired(std::string_view text) const;
    bool IsExclude(std::string_view text) const;

    QXBooleanQuery main;     ///< Decides which documents match.
    QXBooleanQuery optional; ///< Only adds to their scores.
    QueryChar requiredOperator = '+';
    QueryChar excludeOperator = '-';
};

} // namespace vandrel
