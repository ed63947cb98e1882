/*
 * Turns token streams into plain strings, so that a test can compare a whole analysis with one
 * literal. The overloads that take an analysis wrap the text in a document, make a stream and pass
 * it to the stream overloads, which share one loop. Reading uses the stream up, so a second call
 * on the same stream has nothing left to describe.
 */
#include "Tokens.h"

#include "toolkit/analysis/library/TKQDTerm.h"
#include "toolkit/analysis/streams/DocTextCharStream.h"
#include "toolkit/corpus/StringDocText.h"

#include <gtest/gtest.h>

namespace vandrel::test {

namespace {

std::string Describe(const QXTerm& term) {
    std::string text(term.GetData());
    // Terms of other types have no ending, prefix or flag to show, so their text is returned as it
    // is.
    if (const auto* library = dynamic_cast<const TKQDTerm*>(&term)) {
        if (library->GetPrefixLength() > 0)
            text = std::string(library->GetPrefix()) + "+" + text;
        if (library->GetEndingLength() > 0)
            text.append("|").append(library->GetEnding());
        if (library->GetReplace())
            text += "!";
    }
    return text;
}

std::string Describe(QXTokenStream& stream, bool withPositions) {
    std::string text;
    while (const auto token = stream.GetNextToken()) {
        text += (text.empty() ? "" : " ") + Describe(token->GetTerm());
        if (withPositions) {
            text += "@" + std::to_string(token->GetStartPosition()) + "-" +
                    std::to_string(token->GetEndPosition());
        }
    }
    // A stream that has ended must stay ended; asking once more catches one that starts again or
    // repeats its last token.
    EXPECT_EQ(stream.GetNextToken(), nullptr) << "a token came after the end";
    return text;
}

} // namespace

std::unique_ptr<QXDocText> Text(std::string_view text) {
    return std::make_unique<StringDocText>(text);
}

std::unique_ptr<QXCharStream> Characters(std::string_view text) {
    return CharactersOf(Text(text));
}

std::string Terms(QXTokenStream& stream) {
    return Describe(stream, false);
}

std::string Terms(const QXAnalysis& analysis, std::string_view text) {
    return Terms(*analysis.MakeTokenStream(Text(text)));
}

std::string Tokens(QXTokenStream& stream) {
    return Describe(stream, true);
}

std::string Tokens(const QXAnalysis& analysis, std::string_view text) {
    return Tokens(*analysis.MakeTokenStream(Text(text)));
}

void ExpectTokens(const QXAnalysis& analysis, std::initializer_list<TokenCase> cases) {
    // The input is printed in escaped form on failure, since many cases hold control bytes or
    // bytes above 0x7F.
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(Tokens(analysis, text), tokens) << "of " << testing::PrintToString(text);
}

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace vandrel::test
