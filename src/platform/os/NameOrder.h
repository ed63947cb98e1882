#pragma once

#include <string_view>

namespace vandrel::os {

enum class Diacritics { Distinct, Ignored };

/// The order of file and volume names: -1, 0 or 1. Case never counts.
///
/// Names are compared character by character, and a name comes before its continuations. A
/// well-formed UTF-8 sequence is one character; any other byte is a character of the Western 8-bit
/// set. A letter of that set counts as its plain capital, and any other character by its code.
/// Accents decide only between names that are otherwise equal: the plain letter comes first.
///
/// Stored sets are sorted by this order, so it is part of the index file format and cannot change.
int CompareNames(std::string_view a, std::string_view b,
                 Diacritics diacritics = Diacritics::Distinct);

} // namespace vandrel::os
