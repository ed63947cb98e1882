/*
 * Assembles the English pipeline from a tokenizer, two optional filters and the rule stemmer. The
 * analysis owns both word lists and the filters merely refer to them, so it must outlive its
 * streams.
 */
#include "toolkit/analysis/english/EnglishAnalysis.h"

#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/english/DictionaryStemmer.h"
#include "toolkit/analysis/english/EnglishStemmer.h"
#include "toolkit/analysis/filters/StopwordFilter.h"
#include "toolkit/analysis/streams/WordList.h"
#include "toolkit/analysis/tokenizers/OneByteASCIITokenizer.h"

namespace vandrel {

namespace {

/// What may stand inside a word: comma, full stop, and the four ways to type an apostrophe.
constexpr std::string_view kJoiningCharacters = ",.'\xD5\xAB`";

} // namespace

// Each initializer moves from the parameter, which hides the member of the same name.
EnglishAnalysis::EnglishAnalysis(std::unique_ptr<QXDocText> stopWords,
                                 std::unique_ptr<QXDocText> dictionary)
    : QXAnalysis(EnglishAnalysisType),
      stopWords(LoadOptionalList<LetterTree>(std::move(stopWords))),
      dictionary(LoadOptionalList<StemmingDictionary>(std::move(dictionary))) {}

EnglishAnalysis::EnglishAnalysis(const std::filesystem::path& stopWordsPath,
                                 const std::filesystem::path& dictionaryPath)
    : QXAnalysis(EnglishAnalysisType),
      stopWords(LoadOptionalList<LetterTree>(stopWordsPath)),
      dictionary(LoadOptionalList<StemmingDictionary>(dictionaryPath)) {}

std::unique_ptr<QXTokenStream>
EnglishAnalysis::MakeTokenStream(std::unique_ptr<QXDocText> text) const {
    std::unique_ptr<QXTokenStream> tokens =
        std::make_unique<OneByteASCIITokenizer>(CharactersOf(std::move(text)), kJoiningCharacters);
    // Stop words are matched before any stemming, so the list must hold words as they appear in
    // lower-case text.
    if (stopWords)
        tokens = std::make_unique<StopwordFilter>(std::move(tokens), stopWords.get());
    // A stem from the dictionary still passes through the rules: a listed stem "ponies" ends up as
    // "poni".
    if (dictionary)
        tokens = std::make_unique<DictionaryStemmer>(std::move(tokens), *dictionary);
    return std::make_unique<EnglishStemmer>(std::move(tokens));
}

// The last stage makes plain QXTerm objects, which is also what StringTerm restores.
std::unique_ptr<QXTerm> EnglishAnalysis::GetProtoTerm() const {
    return std::make_unique<StringTerm>();
}

} // namespace vandrel
