#include "toolkit/analysis/library/StopWords.h"

#include "toolkit/analysis/library/FindSupport.h"
#include "toolkit/analysis/streams/WordList.h"
#include "toolkit/corpus/extractor/THFSExtractorCorpus.h"

namespace vandrel {

std::unique_ptr<QXDocText> GetStopWordsDoc() {
    const auto file = GetKQDFile();
    if (!file)
        return nullptr;
    THFSExtractorCorpus corpus(FourChars("HFSE"), nullptr);
    return corpus.GetDocText(THFSExtractorDoc(corpus, *file));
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
