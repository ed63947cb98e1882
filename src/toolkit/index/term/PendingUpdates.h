#pragma once

#include "toolkit/core/SkipList.h"
#include "toolkit/corpus/QXDoc.h"
#include "toolkit/index/term/TFVector.h"
#include "toolkit/index/term/TermTable.h"

#include <bit>

// What a term index holds in memory between two flushes.

namespace vandrel {

/// The memory that one pending posting is reckoned to take.
inline constexpr std::uint32_t MemBytesPerPosting = 60;

/// An occurrence of a term in a pending document. It points into that document's vector, so that
/// the flush can fill in the term's id without looking the term up again.
struct PendingPosting {
    DocID docID;
    TFComponent* component;
};

/// What the next flush changes about one term.
struct TermUpdate {
    std::unique_ptr<QXTerm> term;
    QXVector<PendingPosting> additions;
    std::uint32_t delCount = 0; ///< The deleted documents that held the term.

    /// The capacity kept for `count` additions: 1, 2, 3, 4, 6, 8, 12, 16, 24 and so on.
    static constexpr std::uint32_t AdditionsSize(std::uint32_t count) {
        if (count < 5)
            return count;
        const std::uint32_t power = std::bit_ceil(count);
        return count <= power / 4 * 3 ? power / 4 * 3 : power;
    }

    void Add(PendingPosting posting) {
        additions.reserve(AdditionsSize(additions.size() + 1));
        additions.push_back(posting);
    }
};

using TermUpdateSet = TermTable<TermUpdate>;

/// A document that waits for the next flush.
struct DocUpdate {
    std::unique_ptr<QXDoc> doc;
    DocID docID;
    TFVector vector;
};

/// Orders updates by their documents, among each other and against bare documents.
struct DocUpdateOrder {
    bool operator()(const auto& a, const auto& b) const { return DocOf(a).LessThan(DocOf(b)); }

    static const QXDoc& DocOf(const DocUpdate& update) { return *update.doc; }
    static const QXDoc& DocOf(const QXDoc& doc) { return doc; }
};

using DocUpdateSet = SkipList<DocUpdate, DocUpdateOrder>;

} // namespace vandrel
