#pragma once

#include "toolkit/html/TRECTextFolderReference.h"
#include "toolkit/query/RankedHit.h"

namespace vandrel {

/// The reference to a hit in a help book's index.
class TRECResult : public TRECTextFolderReference {
public:
    /// The hit comes from an index over a TRECTextFolderCorpus. Both must outlive the result.
    TRECResult(const RankedHit& hit, std::string_view urlPrefix);

    const RankedHit& GetHit() const { return hit; }

    /// The stored abstract; empty when there is none.
    std::string_view GetAbstract() const { return GetDocument().GetSection().abstract; }

private:
    const RankedHit& hit;
};

} // namespace vandrel
