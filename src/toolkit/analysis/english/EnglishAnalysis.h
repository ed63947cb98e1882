#pragma once

#include "toolkit/analysis/LetterTree.h"
#include "toolkit/analysis/QXAnalysis.h"
#include "toolkit/analysis/english/StemmingDictionary.h"

#include <filesystem>

namespace vandrel {

inline constexpr FourCharCode EnglishAnalysisType = FourChars("Eng1");

/// Lower-case words less the stop words, stemmed by a dictionary and then by rule.
class EnglishAnalysis : public QXAnalysis {
public:
    /// The analysis does without a list whose text is null, whose path is empty, or which fails to
    /// load.
    EnglishAnalysis(std::unique_ptr<QXDocText> stopWords, std::unique_ptr<QXDocText> dictionary);
    EnglishAnalysis(const std::filesystem::path& stopWordsPath,
                    const std::filesystem::path& dictionaryPath);

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    std::unique_ptr<QXTerm> GetProtoTerm() const override;

private:
    std::unique_ptr<LetterTree> stopWords;
    std::unique_ptr<StemmingDictionary> dictionary;
};

} // namespace vandrel
