#pragma once

#include "toolkit/core/QXObject.h"
#include "toolkit/index/FreqPosting.h"

#include <optional>
#include <span>

namespace vandrel {

/// The postings of one term, in ascending document id and without deleted documents. Every id lies
/// below the index's GetMaxDocID(), and every frequency is at least 1; damage raises IndexInvalid.
/// The index must neither change nor go while the stream lives.
class FreqPS : public QXObject {
public:
    /// The next posting; none at the end, and from then on.
    std::optional<FreqPosting> Next() {
        if (next == run.end() && !NextRun())
            return std::nullopt;
        return *next++;
    }

protected:
    /// Makes `run` the next postings, which it sets aside until the next call, and false when
    /// there are none.
    virtual bool NextRun() = 0;

    std::span<const FreqPosting> run;
    std::span<const FreqPosting>::iterator next = run.end();
};

} // namespace vandrel
