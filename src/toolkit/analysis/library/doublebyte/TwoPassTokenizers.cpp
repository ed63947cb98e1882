/*
 * Chains two tokenizers that read separate streams. The first is drained before the Korean one is
 * asked, so token offsets jump back towards the start of the text between the passes. Callers must
 * not expect them to rise throughout.
 */
#include "toolkit/analysis/library/doublebyte/TwoPassTokenizers.h"

#include "toolkit/analysis/library/PlugInTokenizerShell.h"
#include "toolkit/analysis/library/Yield.h"
#include "toolkit/analysis/library/doublebyte/KQDJapaneseTokenizer.h"
#include "toolkit/analysis/library/doublebyte/KQDKoreanTokenizer.h"

namespace vandrel {

// KQDJKTokenizer's first pass already yields the Roman words, which would appear twice if this
// pass made them too.
TwoPassTokenizer::TwoPassTokenizer(std::unique_ptr<QXTokenStream> firstPass,
                                   std::unique_ptr<QXCharStream> second)
    : firstPass(std::move(firstPass)),
      secondPass(std::make_unique<KQDKoreanTokenizer>(std::move(second), /*skipRoman=*/true)) {}

std::unique_ptr<QXToken> TwoPassTokenizer::GetNextToken() {
    Yield(1);
    if (!firstPassDone) {
        if (auto token = firstPass->GetNextToken())
            return token;
        // Keeps the exhausted first pass from being asked again; this same call goes on to the
        // second, so null means that both are done.
        firstPassDone = true;
    }
    return secondPass->GetNextToken();
}

// Roman words are kept here, because the Korean pass leaves them out.
KQDJKTokenizer::KQDJKTokenizer(std::unique_ptr<QXCharStream> first,
                               std::unique_ptr<QXCharStream> second)
    : TwoPassTokenizer(
          std::make_unique<KQDJapaneseTokenizer>(std::move(first), /*skipRoman=*/false),
          std::move(second)) {}

KQDPKTokenizer::KQDPKTokenizer(std::unique_ptr<QXCharStream> first,
                               std::unique_ptr<QXCharStream> second)
    : TwoPassTokenizer(std::make_unique<PlugInTokenizerShell>(std::move(first)),
                       std::move(second)) {}

} // namespace vandrel
