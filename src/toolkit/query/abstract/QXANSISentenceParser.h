#pragma once

#include "toolkit/analysis/LetterTree.h"
#include "toolkit/query/abstract/QXExtentParser.h"

namespace vandrel {

/// Cuts a text in the Western 8-bit set into sentences (docs/ranking.md).
class QXANSISentenceParser : public QXExtentParser {
public:
    QXANSISentenceParser() = default;
    /// `abbreviationsPath` names a list of words with their periods, such as "mr." and "etc.".
    /// There are none when it is empty or the file cannot be read.
    QXANSISentenceParser(std::span<char> text, const std::filesystem::path& abbreviationsPath,
                         bool removeReturns);

    /// Whether a period and a single space end a sentence only before a capital letter.
    bool IsRequiredUpper() const { return requiredUpper; }
    void SetRequiredUpper(bool required) { requiredUpper = required; }

    /// Whether `word` is in the list, whatever its case and the punctuation before it.
    bool LookUpAbbrev(std::string_view word) const;

protected:
    NextExtent GettingNextExtent(const RankedProgressRequest& request) override;

private:
    class Scan;

    LetterTree abbreviations;
    bool requiredUpper = true;
};

} // namespace vandrel
