#pragma once

#include "toolkit/query/QXQuery.h"

namespace vandrel {

/// How many of a query's `n` terms are searched for: all up to 10, and never more than 50.
std::uint32_t TrimmedQuerySize(std::uint32_t n);

/// Cuts a query over inverted indexes down to the terms that can add most to a document's score.
void TrimRankedQuery(QXQuery& query);

} // namespace vandrel
