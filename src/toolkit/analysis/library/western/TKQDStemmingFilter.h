#pragma once

#include "toolkit/analysis/filters/QXTokenFilter.h"

namespace vandrel {

/// Cuts one of the commoner European endings from each term that has one, which makes it a
/// TKQDTerm. Other tokens pass as they are.
class TKQDStemmingFilter final : public QXTokenFilter {
public:
    explicit TKQDStemmingFilter(std::unique_ptr<QXTokenStream> input)
        : QXTokenFilter(std::move(input)) {}

    std::unique_ptr<QXToken> GetNextToken() override;
};

} // namespace vandrel
