#pragma once

#include "toolkit/index/IndexIDs.h"

namespace vandrel {

/// Says that a term occurs `freq` times in a document.
struct FreqPosting {
    DocID docID = 0;
    std::uint32_t freq = 0;

    bool operator==(const FreqPosting&) const = default;
};

} // namespace vandrel
