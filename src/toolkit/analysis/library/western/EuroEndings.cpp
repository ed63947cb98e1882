/*
 * Cuts one ending at most from a word and keeps it in the term, so that UnStem() can restore the
 * word. Both entry points measure with LongestEnding() and build with CutEnding(). They differ
 * when nothing matches: MakeStemmedToken() makes a token of the whole word, StripCommonEnding()
 * makes none.
 */
#include "toolkit/analysis/library/western/EuroEndings.h"

#include "toolkit/analysis/library/TKQDTerm.h"

#include <algorithm>
#include <span>

namespace vandrel {

namespace {

// "wines" can lose its "s", but "wine" is too short to lose its "e".
constexpr std::size_t kMinStemLength = 4;

// The first match wins, so a new ending belongs among those of its own length. Changing a list
// changes the stems, which then no longer match those in indexes already made.
constexpr std::string_view kCommonEndings[] = {
    "erne", "orna", "erna", "arna",                                                             //
    "ies",  "les",  "nes",  "nen",  "ner", "ing", "ene", "aes", "aos", "oes",                   //
    "es",   "er",   "en",   "et",   "or",  "ar",  "el",  "na",  "le",  "ae",  "ao", "is", "ns", //
    "s",    "y",    "e",    "n",    "o",   "a",   "i",   "m",   "l",
};

constexpr std::string_view kFurtherEndings[] = {
    "ena", "len", "ler", "ers", "ern", "ens", "els", "eln", "ery", "an", "x",
};

/// The length of the longest of `endings` that can be cut from `word`, or 0. The list has the
/// longer endings first.
std::size_t LongestEnding(std::string_view word, std::span<const std::string_view> endings) {
    // The length test comes first, so back() is never reached with an empty word.
    for (const std::string_view ending : endings) {
        if (word.size() >= kMinStemLength + ending.size() && word.back() == ending.back() &&
            word.ends_with(ending))
            return ending.size();
    }
    return 0;
}

std::unique_ptr<QXToken> CutEnding(std::string_view word, std::size_t length, std::uint32_t start,
                                   std::uint32_t end) {
    auto term = std::make_unique<TKQDTerm>(word.substr(0, word.size() - length));
    // With a length of 0 this passes an empty string, and the term stays without an ending.
    term->SetEnding(word.substr(word.size() - length));
    return std::make_unique<QXToken>(std::move(term), start, end);
}

} // namespace

std::unique_ptr<QXToken> MakeStemmedToken(std::string_view word, std::uint32_t start,
                                          std::uint32_t end) {
    // "gardens" matches "ns" in the first list and "ens" in the second; the longer one wins and
    // leaves "gard".
    const std::size_t length =
        std::max(LongestEnding(word, kCommonEndings), LongestEnding(word, kFurtherEndings));
    return CutEnding(word, length, start, end);
}

std::unique_ptr<QXToken> StripCommonEnding(std::string_view word, std::uint32_t start,
                                           std::uint32_t end) {
    // Without the further endings, "gardens" loses just "ns" and leaves "garde".
    const std::size_t length = LongestEnding(word, kCommonEndings);
    return length > 0 ? CutEnding(word, length, start, end) : nullptr;
}

} // namespace vandrel
