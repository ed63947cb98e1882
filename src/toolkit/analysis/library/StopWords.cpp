#include "toolkit/analysis/library/StopWords.h"

#include "toolkit/analysis/library/FindSupport.h"
#include "toolkit/analysis/streams/FileCharStream.h"
#include "toolkit/analysis/streams/WordList.h"
#include "toolkit/corpus/StringDocText.h"

namespace vandrel {

std::unique_ptr<QXDocText> GetStopWordsDoc() {
    const auto file = GetKQDFile();
    if (!file)
        return nullptr;
    FileCharStream stream(FindSupportPath() / kStopWordsFileName);
    QXString text;
    while (const auto byte = stream.GetNextByte())
        text.push_back(static_cast<char>(*byte));
    return std::make_unique<StringDocText>(text);
}

void LoadStopWords() {
    if (gStopwords)
        return;
    try {
        gStopwords = LoadOptionalList<LetterTree>(GetStopWordsDoc());
    } catch (const QXException&) {
        // A list that cannot be opened is no worse than one that cannot be read.
    }
}

} // namespace vandrel
