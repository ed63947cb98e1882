#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/core/SkipList.h"

namespace vandrel {

class Progress;
class QXDocText;
class QXIndex;

/// A term with the number of times it occurs in a text.
struct TFEntry {
    std::unique_ptr<QXTerm> term;
    std::uint32_t count = 0;
};

/// Orders entries by their terms, among each other and against bare terms.
struct TFEntryOrder {
    bool operator()(const auto& a, const auto& b) const {
        return TermOf(a).LessThanNonVirtual(TermOf(b));
    }

    static const QXTerm& TermOf(const TFEntry& entry) { return *entry.term; }
    static const QXTerm& TermOf(const QXTerm& term) { return term; }
};

/// The distinct terms of a text with their counts, in term order.
class TFMap : public SkipList<TFEntry, TFEntryOrder> {
public:
    /// Counts in the terms that the index's query analysis finds in `text`, up to the token with
    /// which the map holds the index's maximum document size. Each token is a step of `progress`,
    /// which may be null; true means that it asked to stop.
    bool AddDocText(const QXIndex& index, std::unique_ptr<QXDocText> text, Progress* progress);
};

} // namespace vandrel
