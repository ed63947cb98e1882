/*
 * Joins each double-byte tokenizer to the characters of a text. The tokenizers fold case and trim
 * by themselves, so no filter follows, and the finished stream owns the text through its stages.
 */
#include "toolkit/analysis/doublebyte/DoubleByteAnalyses.h"

#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/doublebyte/JapaneseTokenizer.h"
#include "toolkit/analysis/doublebyte/KoreanTokenizer.h"
#include "toolkit/analysis/streams/DocTextCharStream.h"

namespace vandrel {

std::unique_ptr<QXTokenStream>
JapaneseAnalysis::MakeTokenStream(std::unique_ptr<QXDocText> text) const {
    return std::make_unique<JapaneseTokenizer>(CharactersOf(std::move(text)));
}

// The proto term matches the StringTerm that CharacterRun::Finish puts in each token.
std::unique_ptr<QXTerm> JapaneseAnalysis::GetProtoTerm() const {
    return std::make_unique<StringTerm>();
}

std::unique_ptr<QXTokenStream>
KoreanAnalysis::MakeTokenStream(std::unique_ptr<QXDocText> text) const {
    return std::make_unique<KoreanTokenizer>(CharactersOf(std::move(text)));
}

std::unique_ptr<QXTerm> KoreanAnalysis::GetProtoTerm() const {
    return std::make_unique<StringTerm>();
}

} // namespace vandrel
