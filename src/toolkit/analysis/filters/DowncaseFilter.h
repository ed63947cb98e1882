#pragma once

#include "toolkit/analysis/filters/QXTokenFilter.h"

namespace vandrel {

/// Turns the ASCII letters of each term to lower case.
class DowncaseFilter final : public QXTokenFilter {
public:
    explicit DowncaseFilter(std::unique_ptr<QXTokenStream> input)
        : QXTokenFilter(std::move(input)) {}

    std::unique_ptr<QXToken> GetNextToken() override;
};

} // namespace vandrel
