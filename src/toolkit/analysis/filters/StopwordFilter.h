#pragma once

#include "toolkit/analysis/LetterTree.h"
#include "toolkit/analysis/filters/QXTokenFilter.h"

#include <filesystem>

namespace vandrel {

class QXDocText;

/// Drops the terms that a list holds. Without a list every token passes.
class StopwordFilter final : public QXTokenFilter {
public:
    /// Uses `words`, which may be null and must outlive the filter.
    StopwordFilter(std::unique_ptr<QXTokenStream> input, const LetterTree* words);

    /// Loads a list of its own. It has none when the text is null, the path is empty, or loading
    /// fails.
    StopwordFilter(std::unique_ptr<QXTokenStream> input, std::unique_ptr<QXDocText> words);
    StopwordFilter(std::unique_ptr<QXTokenStream> input, const std::filesystem::path& path);

    /// Raises NoInputTokenizer when the input is null.
    std::unique_ptr<QXToken> GetNextToken() override;

private:
    std::unique_ptr<LetterTree> ownWords;
    const LetterTree* stopWords = ownWords.get();
};

} // namespace vandrel
