#pragma once

#include "toolkit/analysis/QXAnalysis.h"
#include "toolkit/analysis/streams/QXCharStream.h"
#include "toolkit/corpus/QXDocText.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace vandrel::test {

std::unique_ptr<QXDocText> Text(std::string_view text);
std::unique_ptr<QXCharStream> Characters(std::string_view text);

/// The stream's remaining terms, with a space between them. What was cut from a TKQDTerm is shown
/// as in "prefix+stem|ending", and its replace flag as a final "!".
std::string Terms(QXTokenStream& stream);
std::string Terms(const QXAnalysis& analysis, std::string_view text);

/// The same with each token's positions, as in "walk|ing@0-8".
std::string Tokens(QXTokenStream& stream);
std::string Tokens(const QXAnalysis& analysis, std::string_view text);

struct TokenCase {
    std::string text;
    std::string tokens;
};

/// Expects Tokens() of each text to be as listed.
void ExpectTokens(const QXAnalysis& analysis, std::initializer_list<TokenCase> cases);

std::string Repeat(std::string_view piece, int count);

} // namespace vandrel::test
