/*
 * Turns a search hit into a reference to the hit's document and its index's corpus.
 */
#include "toolkit/html/TRECResult.h"

#include "toolkit/index/QXIndex.h"

namespace vandrel {

// The static casts check nothing at run time, so both types must match.
TRECResult::TRECResult(const RankedHit& hit, std::string_view urlPrefix)
    : TRECTextFolderReference(static_cast<const TRECTextFolderDoc&>(hit.GetDocument()),
                              static_cast<const TRECTextFolderCorpus&>(hit.GetIndex()->GetCorpus()),
                              urlPrefix),
      hit(hit) {}

} // namespace vandrel
