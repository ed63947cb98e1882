/*
 * Ties the corpus to its document, text and iterator classes; documents are found through
 * `pathMan`, which must hold the same root as the corpus.
 */
#include "toolkit/corpus/path/HFSRelativePathCorpus.h"

#include "toolkit/corpus/OrRaise.h"
#include "toolkit/corpus/path/FullPath.h"

namespace vandrel {

HFSRelativePathCorpus::HFSRelativePathCorpus(std::string_view fullPath, FourCharCode corpusType)
    : RootedCorpus(LocateCorpusRoot(fullPath), fullPath, corpusType) {}

std::unique_ptr<QXDoc> HFSRelativePathCorpus::GetProtoDoc() const {
    return std::make_unique<HFSRelativePathDoc>();
}

std::unique_ptr<QXDocText> HFSRelativePathCorpus::GetDocText(const QXDoc& doc) {
    return std::make_unique<HFSRelativeDocText>(
        OrRaise(GetDocSpec(static_cast<const HFSRelativePathDoc&>(doc)),
                "cannot open invalid document", InvalidDocument));
}

std::unique_ptr<QXDocIterator> HFSRelativePathCorpus::GetDocIterator() {
    return std::make_unique<HFSRelativePathCorpusIterator>(GetRoot());
}

void HFSRelativePathCorpus::Opening(QXInputBlock& in) {
    RootedCorpus::Opening(in);
    // The base has just read the root, while `pathMan` still holds the one from construction.
    // Replacing it also drops any folder remembered below that.
    pathMan = HFSPathMan(GetRoot());
}

} // namespace vandrel
