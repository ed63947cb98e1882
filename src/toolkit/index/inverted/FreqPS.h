#pragma once

#include "toolkit/core/QXObject.h"
#include "toolkit/index/FreqPosting.h"

#include <optional>

namespace vandrel {

/// The postings of one term, in ascending document id and without deleted documents. Every id lies
/// below the index's GetMaxDocID(), and every frequency is at least 1; damage raises IndexInvalid.
/// The index must neither change nor go while the stream lives.
class FreqPS : public QXObject {
public:
    /// The next posting; none at the end, and from then on.
    virtual std::optional<FreqPosting> Next() = 0;
};

} // namespace vandrel
