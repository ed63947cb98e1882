#pragma once

#include "toolkit/analysis/QXToken.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace vandrel {

/// A token for a folded word, whose TKQDTerm has at most one inflectional ending cut off into its
/// ending. At least four bytes of stem are always left.
std::unique_ptr<QXToken> MakeStemmedToken(std::string_view word, std::uint32_t start,
                                          std::uint32_t end);

/// The same by the shorter lists of TKQDStemmingFilter; null when `word` has none of their endings.
std::unique_ptr<QXToken> StripCommonEnding(std::string_view word, std::uint32_t start,
                                           std::uint32_t end);

} // namespace vandrel
