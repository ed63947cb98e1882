#pragma once

#include <string_view>

namespace vandrel::os {

enum class Diacritics { Distinct, Ignored };

/// The order of file and volume names: -1, 0 or 1. Case never counts.
///
/// Names are compared character by character, and a name comes before its continuations. A
/// well-formed UTF-8 sequence is one character; any other byte is a character of the Western 8-bit
/// set. The letters of that set have a case, and the accented ones follow their plain letter; all
/// other characters are ordered by their code.
///
/// Stored sets are sorted by this order, so it is part of the index file format and cannot change.
int CompareNames(std::string_view a, std::string_view b,
                 Diacritics diacritics = Diacritics::Distinct);

} // namespace vandrel::os
