#pragma once

#include "toolkit/html/TRECResult.h"

namespace vandrel {

/// What the help search reads of a hit, which must outlive it.
class HelpTRECResult final : public TRECResult {
public:
    explicit HelpTRECResult(const RankedHit& hit)
        : TRECResult(hit, "file:///Tellura/Developer/Documentation/Help/") {}

    /// Colon-separated, beginning with the name that the book's folder had when it was indexed.
    std::string_view GetFullRelativePath() const { return GetDocument().FullRelativePath(); }
    /// The stored title of the page; empty when it has none.
    std::string_view GetBookTitle() const { return GetDocument().GetSection().title; }
    const QXIndex* GetIndex() const { return GetHit().GetIndex(); }
};

} // namespace vandrel
