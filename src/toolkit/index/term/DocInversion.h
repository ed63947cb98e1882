#pragma once

#include "toolkit/index/term/TFMap.h"
#include "toolkit/index/term/TermTable.h"

namespace vandrel {

class QXDoc;

/// The distinct terms of a document that is being indexed, with their counts.
class DocInversion : public TermTable<TFEntry> {
public:
    /// Reads `doc` through the index's corpus and its own analysis, up to the token that brings the
    /// number of terms to the index's maximum document size.
    void Invert(const QXDoc& doc, const QXIndex& index);

    /// The number of tokens that were counted.
    std::uint32_t Length() const { return length; }
    /// Whether every token of the document was counted.
    bool IsWhole() const { return isWhole; }

private:
    std::uint32_t length = 0;
    bool isWhole = true;
};

} // namespace vandrel
