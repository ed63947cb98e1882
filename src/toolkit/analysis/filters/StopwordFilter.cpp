#include "toolkit/analysis/filters/StopwordFilter.h"

#include "toolkit/analysis/streams/WordList.h"

namespace vandrel {

StopwordFilter::StopwordFilter(std::unique_ptr<QXTokenStream> input, const LetterTree* words)
    : QXTokenFilter(std::move(input)), stopWords(words) {}

StopwordFilter::StopwordFilter(std::unique_ptr<QXTokenStream> input,
                               std::unique_ptr<QXDocText> words)
    : QXTokenFilter(std::move(input)), ownWords(LoadOptionalList<LetterTree>(std::move(words))) {}

StopwordFilter::StopwordFilter(std::unique_ptr<QXTokenStream> input,
                               const std::filesystem::path& path)
    : QXTokenFilter(std::move(input)), ownWords(LoadOptionalList<LetterTree>(path)) {}

std::unique_ptr<QXToken> StopwordFilter::GetNextToken() {
    QXRequire(GetTokenStream(), "no input tokenizer", NoInputTokenizer);
    while (auto token = NextInputToken()) {
        if (!stopWords || !stopWords->Contains(token->GetTerm().GetData()))
            return token;
    }
    return nullptr;
}

} // namespace vandrel
