#pragma once

#include "toolkit/query/FreqPSQueue.h"
#include "toolkit/query/QXRankedQuery.h"

namespace vandrel {

class RankedAccessor;

/// What a document has earned from the words of a query that it holds.
struct QueryMatch {
    float score = 0;
    std::uint32_t matched = 0;
};

/// One distinct word of a boolean query, however often it is written there. A document holds the
/// word when it holds any of the terms that the word is analysed into.
class QXBooleanQueryTermNode : public QXStruct {
public:
    explicit QXBooleanQueryTermNode(std::string_view term) : term(term), query(term) {}

    std::string_view GetTerm() const { return term; }
    std::uint32_t GetTermLength() const { return term.size(); }
    /// Replaces the word, which is weighed again by the next SetUpQuery().
    void SetTerm(std::string_view text) {
        term = text;
        query.SetTextQuery(text);
    }

    /// Weighs the word's terms; false when `progress` asked to stop.
    bool SetUpQuery(const RankedAccessor& accessor, RankedProgressData& progress);
    /// Starts at the first document of one of that accessor's indexes.
    void InitializeQuery(const InvertedIndex& index, std::uint32_t indexNumber) {
        queue.Initialize(query, index, indexNumber);
    }

    /// The next document that holds the word, or NoMoreDocs.
    DocID NextDocID() const { return queue.FirstDocID(); }
    /// Whether `docID` holds the word, and moves past it. It adds to `match` once, and then stays
    /// true until SetAlreadyTrue() clears it for the next document.
    bool Evaluate(DocID docID, QueryMatch& match);

    bool IsAlreadyTrue() const { return alreadyTrue; }
    void SetAlreadyTrue(bool isTrue) { alreadyTrue = isTrue; }

private:
    QXString term;
    QXRankedQuery query;
    FreqPSQueue queue;
    bool alreadyTrue = false;
};

/// The words of one query. Each operation goes to every word.
class QXBooleanQueryTermNodeList {
public:
    /// The node of `text`, made when it is new. It lives as long as the list.
    QXBooleanQueryTermNode& AddNode(std::string_view text);
    std::uint32_t GetCount() const { return nodes.size(); }

    /// False when there is no word, or `progress` asked to stop.
    bool SetUpQuery(const RankedAccessor& accessor, RankedProgressData& progress);
    void InitializeQuery(const InvertedIndex& index, std::uint32_t indexNumber);
    /// Readies the words for the next document.
    void Reset();

private:
    QXVector<std::unique_ptr<QXBooleanQueryTermNode>> nodes;
};

} // namespace vandrel
