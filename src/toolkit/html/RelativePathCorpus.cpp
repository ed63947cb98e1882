/*
 * Ties documents, which hold only a relative path, to the files below the corpus's root.
 * GetDocText() resolves the path through GetDocSpec() and opens the file at once, so a bad path or
 * an unreadable file raises there, before a byte is read.
 */
#include "toolkit/html/RelativePathCorpus.h"

#include "toolkit/corpus/OrRaise.h"

namespace vandrel {

// The parameter has been moved from by the time the file is opened, so Open() must use the member,
// which is declared, and so initialized, before `file`.
RelativePathDocText::RelativePathDocText(os::FileSpec spec)
    : spec(std::move(spec)),
      file(OrRaise(os::FileReader::Open(this->spec), "trouble opening file")) {}

std::uint32_t RelativePathDocText::GetNextBuffer(std::span<std::uint8_t> buffer) {
    return OrRaise(file.Read(buffer), "cannot read the next buffer");
}

std::unique_ptr<QXDocText> RelativePathDocText::DeepCopy() const {
    return std::make_unique<RelativePathDocText>(spec);
}

os::FileSpec RelativePathCorpus::GetRootSpec() const {
    return OrRaise(os::SpecOfFolder(GetRoot()),
                   "RelativePathCorpus::GetRoot(): Unable to make an FSSpec for the corpus root.");
}

os::FileSpec RelativePathCorpus::GetDocSpec(const RelativePathDoc& doc) const {
    return OrRaise(ResolveRelativePath(GetRoot(), doc.FullRelativePath()),
                   "error resolving a relative path!");
}

std::unique_ptr<QXDoc> RelativePathCorpus::GetProtoDoc() const {
    return std::make_unique<RelativePathDoc>();
}

std::unique_ptr<QXDocText> RelativePathCorpus::GetDocText(const QXDoc& doc) {
    return std::make_unique<RelativePathDocText>(
        GetDocSpec(static_cast<const RelativePathDoc&>(doc)));
}

std::unique_ptr<QXDocIterator> RelativePathCorpus::GetDocIterator() {
    return std::make_unique<RelativePathCorpusIterator>(GetRoot());
}

} // namespace vandrel
