#pragma once

#include "toolkit/core/QXMemory.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vandrel {

// The English suffix stripper. Indexes store its stems, so every rule is part of a file format,
// however odd the stem that it leaves.

/// One rule: an ending, what takes its place, and what the root before it must be like.
struct RuleList {
    std::int32_t id;
    std::string_view oldEnding;
    std::string_view newEnding;
    /// The root's Measure() must be greater.
    std::int32_t minRootSize = -1;
    bool (*condition)(std::string_view root) = nullptr;
};

/// Stems `word` in place. A word with anything but lower- or upper-case ASCII letters and digits
/// is refused: the result is false, and at most a possessive ending is gone.
bool Stem(QXString& word);

/// Applies the first of `rules` that fits `word` and leaves a root, and returns its id, or 0.
std::int32_t ReplaceEnd(QXString& word, std::span<const RuleList> rules);

/// How often a consonant follows a vowel. A "y" after a consonant is a vowel.
std::int32_t Measure(std::string_view word);

/// A "y" counts, except as the first letter.
bool ContainsVowel(std::string_view word);

/// Consonant, vowel, consonant, the last being none of "w", "x" and "y".
bool EndsWithCVC(std::string_view word);

bool AddAnE(std::string_view word);
bool RemoveAnE(std::string_view word);

} // namespace vandrel
