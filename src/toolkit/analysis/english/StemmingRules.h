#pragma once

#include "toolkit/core/QXMemory.h"

#include <array>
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

/// The rules of one step in the order in which they are tried. Every word of every document passes
/// here, so the rules are indexed by their last byte, which rules out nearly all of them.
class RuleTable {
public:
    template <std::size_t Count>
    constexpr RuleTable(const RuleList (&list)[Count]) : rules(list) {
        static_assert(Count <= 32);
        for (std::size_t i = 0; i < Count; ++i) {
            const std::string_view ending = list[i].oldEnding;
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                if (ending.empty() || SlotOf(ending.back()) == slot)
                    candidates[slot] |= 1u << i;
            }
        }
    }

    /// Bit i is set when rule i may fit a word that ends in `last`.
    std::uint32_t Candidates(char last) const { return candidates[SlotOf(last)]; }
    const RuleList& operator[](std::size_t index) const { return rules[index]; }

private:
    static constexpr std::size_t kSlots = 32;
    static constexpr std::size_t SlotOf(char byte) {
        return static_cast<std::uint8_t>(byte) % kSlots;
    }

    std::span<const RuleList> rules;
    std::array<std::uint32_t, kSlots> candidates{};
};

/// Stems `word` in place. A word with anything but ASCII letters and digits is refused: the result
/// is false, and at most a possessive ending is gone.
bool Stem(QXString& word);

/// Applies the first of `rules` that fits `word` and leaves a root, and returns its id, or 0.
std::int32_t ReplaceEnd(QXString& word, const RuleTable& rules);

/// How often a consonant follows a vowel. A "y" after a consonant is a vowel.
std::int32_t Measure(std::string_view word);

/// A "y" counts, except as the first letter.
bool ContainsVowel(std::string_view word);

/// Consonant, vowel, consonant, the last being none of "w", "x" and "y".
bool EndsWithCVC(std::string_view word);

bool AddAnE(std::string_view word);
bool RemoveAnE(std::string_view word);

} // namespace vandrel
