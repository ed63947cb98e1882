#pragma once

#include "toolkit/analysis/filters/QXTokenFilter.h"

namespace vandrel {

/// Drops terms that are shorter than a minimum and hold nothing but letters.
class ShortWordFilter final : public QXTokenFilter {
public:
    ShortWordFilter(std::unique_ptr<QXTokenStream> input, std::uint32_t minLength)
        : QXTokenFilter(std::move(input)), minLength(minLength) {}

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    std::uint32_t minLength;
};

} // namespace vandrel
