/*
 * Turns a line of words, some marked as required or excluded, into two boolean queries. `main`
 * alone decides which documents match; `optional` is evaluated just for those and cannot reject
 * them. BuildQueries() splits the line, Initialize() writes and parses the query texts, and the
 * set-up and evaluation calls are then handed to both.
 */
#include "toolkit/query/boolean/HighLevelQuery.h"

#include <algorithm>

namespace vandrel {

namespace {

QXString BytesOf(QueryChar c) {
    const auto low = static_cast<char>(c);
    // The high byte comes first, so 0x4142 becomes "AB".
    return c > 0xFF ? QXString{static_cast<char>(c >> 8), low} : QXString{low};
}

/// An operator as it is written between two operands: always two bytes.
QXString Joint(QueryChar c) {
    return c > 0xFF ? BytesOf(c) : ' ' + BytesOf(c);
}

} // namespace

bool HighLevelQuery::IsRequired(std::string_view text) const {
    return text.starts_with(BytesOf(requiredOperator));
}

bool HighLevelQuery::IsExclude(std::string_view text) const {
    return text.starts_with(BytesOf(excludeOperator));
}

QueryWords HighLevelQuery::BuildQueries(std::string_view text) const {
    const auto markLength = [&](std::string_view rest) -> std::size_t {
        if (IsRequired(rest))
            return BytesOf(requiredOperator).size();
        return IsExclude(rest) ? BytesOf(excludeOperator).size() : 0;
    };

    QueryWords words;
    while (!text.empty()) {
        auto& list = IsRequired(text)  ? words.required
                     : IsExclude(text) ? words.excluded
                                       : words.optional;
        text.remove_prefix(markLength(text));
        std::size_t length = 0;
        while (length < text.size() && text[length] != ' ' && markLength(text.substr(length)) == 0)
            ++length;
        // The words are views into the caller's text, which must outlive them. Two spaces in a row
        // yield an empty word here, which Initialize() removes.
        list.push_back(text.substr(0, length));

        // What ends a word is used up by that: "cat+dog" is two plain words.
        text.remove_prefix(length);
        // A space is no mark and has length 0, hence at least 1. In "cat +dog" just the space
        // goes, so the mark still makes "dog" required.
        if (!text.empty())
            text.remove_prefix(std::max<std::size_t>(markLength(text), 1));
    }
    return words;
}

QXString HighLevelQuery::CombineQuery(std::string_view a, std::string_view b,
                                      QueryChar joiner) const {
    const auto fenced = [&](std::string_view text) {
        return BytesOf(main.GetLeftFence()) + QXString(text) + BytesOf(main.GetRightFence());
    };
    return fenced(a) + Joint(joiner) + fenced(b);
}

QXString HighLevelQuery::MakeQuery(std::span<const std::string_view> words,
                                   QueryChar joiner) const {
    // With the default operators "cat" becomes "(cat) |(cat)", so even the text for one word holds
    // an operator.
    if (words.size() == 1)
        return CombineQuery(words[0], words[0], main.GetOrOperator());
    QXString text;
    for (const std::string_view word : words) {
        if (!text.empty())
            text += Joint(joiner);
        text += word;
    }
    return text;
}

bool HighLevelQuery::Initialize(QueryWords words) {
    // An empty text would leave a query as it was.
    const BooleanOperators operators = main;
    // Only the operators survive from the earlier queries.
    main = QXBooleanQuery(operators);
    optional = QXBooleanQuery(operators);

    // Must come before the texts are made: a list of nothing but empty words then gives an empty
    // text and counts as absent.
    for (auto* list : {&words.optional, &words.required, &words.excluded})
        std::erase(*list, "");
    const QXString anyOptional = MakeQuery(words.optional, main.GetOrOperator());
    const QXString allRequired = MakeQuery(words.required, main.GetAndOperator());
    const QXString anyExcluded = MakeQuery(words.excluded, main.GetOrOperator());

    QXString wanted = allRequired.empty() ? anyOptional : allRequired;
    // With the default operators, "cat" required and "cow" excluded give "((cat) |(cat)) !((cow)
    // |(cow))".
    if (!wanted.empty() && !anyExcluded.empty())
        wanted = CombineQuery(wanted, anyExcluded, main.GetNotOperator());

    // Excluded words alone match nothing, but they must make sense all the same.
    if (wanted.empty())
        main.Initialize(anyExcluded);
    // Discards that trial parse; otherwise an empty `wanted` would leave the excluded words in
    // place as the query.
    main = QXBooleanQuery(operators);
    main.Initialize(wanted);
    // Without required words the optional ones are already in `main`.
    if (!allRequired.empty())
        optional.Initialize(anyOptional);
    return !words.empty();
}

bool HighLevelQuery::SetUpQuery(const RankedAccessor& accessor, RankedProgressData& progress) {
    // An empty optional query is skipped, so it cannot make the set-up fail.
    return main.SetUpQuery(accessor, progress) &&
           (optional.Count() == 0 || optional.SetUpQuery(accessor, progress));
}

void HighLevelQuery::InitializeQuery(const InvertedIndex& index, std::uint32_t indexNumber) {
    main.InitializeQuery(index, indexNumber);
    optional.InitializeQuery(index, indexNumber);
}

DocID HighLevelQuery::GetMin() {
    Reset();
    // The optional query is not asked, since a document that it alone finds is no match.
    return main.GetMin();
}

bool HighLevelQuery::Evaluate(DocID docID, QueryMatch& match) {
    if (!main.Evaluate(docID, match))
        return false;
    // The result is ignored on purpose: the document already matches, and this call can only
    // affect `match`.
    optional.Evaluate(docID, match);
    return true;
}

void HighLevelQuery::Reset() {
    main.Reset();
    optional.Reset();
}

void HighLevelQuery::ResetMins() {
    main.ResetMins();
    optional.ResetMins();
}

} // namespace vandrel
