/*
 * Stems an English word in place by a fixed series of steps. Each step is a table of endings, from
 * which ReplaceEnd applies at most one rule, and the next step works on what is left. Most rules
 * weigh the root before the ending by its Measure or by its last letters. Stem also uses the rule
 * number that one step returns to decide whether later steps run.
 */
#include "toolkit/analysis/english/StemmingRules.h"

#include "toolkit/analysis/Ascii.h"

#include <algorithm>
#include <bit>

namespace vandrel {

namespace {

// Lies below any measure, which is never less than 0.
constexpr std::int32_t kAnyRoot = -1;

// The rules on which later steps depend.
constexpr std::int32_t kRemoveEd = 106;
constexpr std::int32_t kRemoveIng = 107;
constexpr std::int32_t kAddE = 122;

// clang-format off
constexpr RuleList kStep0[] = {
    {1, "'s", ""},
    {4, "`s", ""},
};

// Longer endings come first. The rule that turns "ss" into itself ends the search, so that
// "caress" does not lose an "s".
constexpr RuleList kStep1a[] = {
    {101, "sses", "ss"},
    {102, "ies",  "i"},
    {103, "ss",   "ss"},
    {104, "s",    ""},
};

// "trying" becomes "try", but "sing" stays whole because "s" has no vowel.
constexpr RuleList kStep1b[] = {
    {105,        "eed", "ee", 1},
    {kRemoveEd,  "ed",  "",   0,        ContainsVowel},
    {kRemoveIng, "ing", "",   kAnyRoot, ContainsVowel},
};

// Mends the root that a lost "ed" or "ing" leaves: "conflat" becomes "conflate". The last rule has
// an empty ending, which fits any word, so it must stay last.
constexpr RuleList kStep1b1[] = {
    {108, "at", "ate"}, {109, "bl", "ble"}, {110, "iz", "ize"},
    {111, "bb", "b"}, {112, "dd", "d"}, {113, "ff", "f"}, {114, "gg", "g"},
    {115, "mm", "m"}, {116, "nn", "n"}, {117, "pp", "p"}, {118, "rr", "r"},
    {119, "tt", "t"}, {120, "ww", "w"}, {121, "xx", "x"},
    {kAddE, "", "e", kAnyRoot, AddAnE},
};

// Brings "happy" to "happi", which is also what "happiness" becomes in step 3.
constexpr RuleList kStep1c[] = {
    {123, "y", "i", 0, ContainsVowel},
};

// Endings such as "enci" appear here because step 1c has already turned "y" into "i". A longer
// ending must stand before one it contains, as "ational" does before "tional".
constexpr RuleList kStep2[] = {
    {203, "ational",  "ate",  0},
    {204, "tional",   "tion", 0},
    {205, "enci",     "ence", 0},
    {206, "anci",     "ance", 0},
    {207, "izer",     "ize",  0},
    {208, "abli",     "able", 0},
    {209, "alli",     "al",   0},
    {210, "entli",    "ent",  0},
    {211, "eli",      "e",    0},
    {213, "ousli",    "ous",  0},
    {214, "ization",  "ize",  0},
    {215, "ation",    "ate",  0},
    {216, "ator",     "ate",  0},
    {217, "alism",    "al",   0},
    {218, "iveness",  "ive",  0},
    {219, "fulnes",   "ful",  0},
    {220, "ousness",  "ous",  0},
    {221, "aliti",    "al",   0},
    {222, "iviti",    "ive",  0},
    {223, "biliti",   "ble",  0},
    {224, "tionship", "t",    0},
    {225, "sionship", "s",    0},
    {226, "ship",     "",     0},
};

// May leave an ending for step 4: "nationalize" becomes "national" here and "nation" there.
constexpr RuleList kStep3[] = {
    {301, "icate", "ic", 0},
    {302, "ative", "",   0},
    {303, "alize", "al", 0},
    {304, "iciti", "ic", 0},
    {305, "ical",  "ic", 0},
    {308, "ful",   "",   0},
    {309, "ness",  "",   0},
};

// Nearly all roots here must measure at least 2. "sion" and "tion" leave their first letter, so
// "adoption" becomes "adopt".
constexpr RuleList kStep4[] = {
    {401, "al",    "",  1},
    {402, "ance",  "",  1},
    {403, "ence",  "",  1},
    {404, "or",    "",  0},
    {405, "er",    "",  1},
    {406, "ic",    "",  1},
    {407, "able",  "",  1},
    {408, "ible",  "",  1},
    {409, "ant",   "",  1},
    {410, "ement", "",  1},
    {411, "ment",  "",  1},
    {412, "ent",   "",  1},
    {423, "sion",  "s", 1},
    {424, "tion",  "t", 1},
    {415, "ou",    "",  1},
    {416, "ism",   "",  1},
    {417, "ate",   "",  1},
    {418, "iti",   "",  1},
    {419, "ous",   "",  1},
    {420, "ive",   "",  1},
    {421, "ize",   "",  1},
};

// "cease" loses its "e", but "hope" keeps it because "hop" ends in consonant, vowel, consonant.
constexpr RuleList kStep5a[] = {
    {502, "e", "", 0, RemoveAnE},
};

constexpr RuleList kStep5b[] = {
    {503, "ll", "l", 1},
};
// clang-format on

constexpr bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

constexpr bool IsVowelOrY(char c) {
    return IsVowel(c) || c == 'y';
}

bool IsPlain(std::string_view word) {
    return std::ranges::all_of(word, [](char c) { return IsAsciiLetterOrDigit(c); });
}

/// Whether `word` is some root followed by `ending`.
bool HasEnding(std::string_view word, std::string_view ending) {
    // The word must be longer than the ending, so a rule never consumes a whole word.
    return word.size() > ending.size() && std::equal(ending.rbegin(), ending.rend(), word.rbegin());
}

// Gives each rule list its own table, built at compile time and shared by all calls.
template <const auto& Rules>
std::int32_t Apply(QXString& word) {
    static constexpr RuleTable table(Rules);
    return ReplaceEnd(word, table);
}

} // namespace

// Counts the places where a consonant follows a vowel: "hop" measures 1 and "nation" 2. A "y" is a
// vowel only after a consonant, so it is one in "try" but not in "toy" or "yes". Digits count as
// consonants.
std::int32_t Measure(std::string_view word) {
    std::int32_t measure = 0;
    bool afterVowel = false;
    bool afterConsonant = false;
    for (const char c : word) {
        const bool vowel = afterConsonant ? IsVowelOrY(c) : IsVowel(c);
        if (afterVowel && !vowel)
            ++measure;
        afterVowel = vowel;
        afterConsonant = !vowel;
    }
    return measure;
}

// Here a "y" counts as a vowel anywhere but at the start.
bool ContainsVowel(std::string_view word) {
    return !word.empty() &&
           (IsVowel(word.front()) || std::ranges::any_of(word.substr(1), IsVowelOrY));
}

bool EndsWithCVC(std::string_view word) {
    if (word.size() < 3)
        return false;
    const std::string_view tail = word.substr(word.size() - 3);
    // A final "w" or "x" does not count, so "boxing" becomes "box" and not "boxe".
    return !IsVowel(tail[0]) && IsVowelOrY(tail[1]) && !IsVowelOrY(tail[2]) && tail[2] != 'w' &&
           tail[2] != 'x';
}

bool AddAnE(std::string_view word) {
    return EndsWithCVC(word);
}

bool RemoveAnE(std::string_view word) {
    return !EndsWithCVC(word);
}

std::int32_t ReplaceEnd(QXString& word, const RuleTable& rules) {
    const std::string_view whole = word;
    if (whole.empty())
        return 0;
    // Bit i stands for rule i. The lowest set bit is taken first and then cleared, which tries the
    // rules in table order and limits a table to 32 of them.
    for (std::uint32_t left = rules.Candidates(whole.back()); left != 0; left &= left - 1) {
        const RuleList& rule = rules[std::countr_zero(left)];
        if (!HasEnding(whole, rule.oldEnding))
            continue;
        const std::string_view root = whole.substr(0, whole.size() - rule.oldEnding.size());
        // The root must measure more than the limit. A failed test moves on to the next rule: in
        // "agreed" the root "agr" measures only 1, so "eed" gives way to "ed".
        if (rule.minRootSize != kAnyRoot && Measure(root) <= rule.minRootSize)
            continue;
        if (rule.condition && !rule.condition(root))
            continue;
        // Both views point into the word, so nothing may read their bytes after this change.
        word.erase(root.size()).append(rule.newEnding);
        return rule.id;
    }
    // Zero means that no rule applied, so no rule may have it as its number.
    return 0;
}

bool Stem(QXString& word) {
    // Other characters are tolerated only in a possessive ending: "dog's" becomes "dog" and goes
    // on. "o'neil's" is refused, though it has already lost its "'s".
    if (!IsPlain(word)) {
        if (std::ranges::all_of(word, IsAsciiGraphic))
            Apply<kStep0>(word);
        if (!IsPlain(word))
            return false;
    }

    Apply<kStep1a>(word);
    const std::int32_t verbRule = Apply<kStep1b>(word);
    const bool lostVerbEnding = verbRule == kRemoveEd || verbRule == kRemoveIng;
    // Step 1b1 runs only after "ed" or "ing" was removed; the "eed" rule does not count.
    const bool gainedE = lostVerbEnding && Apply<kStep1b1>(word) == kAddE;
    Apply<kStep1c>(word);
    Apply<kStep2>(word);
    Apply<kStep3>(word);
    Apply<kStep4>(word);
    // An "e" that was just restored must not be taken off again: "hoping" gives "hop", then
    // "hope".
    if (!gainedE)
        Apply<kStep5a>(word);
    Apply<kStep5b>(word);
    return true;
}

} // namespace vandrel
