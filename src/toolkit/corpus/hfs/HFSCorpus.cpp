/*
 * Gives the bytes of files as texts, without an extractor between. The corpus turns a document's
 * table position into a mounted volume, and the text opens the resulting file at once.
 */
#include "toolkit/corpus/hfs/HFSCorpus.h"

#include "toolkit/corpus/OrRaise.h"

namespace vandrel {

// The reader is opened from `spec`, not from the moved `file`, so `spec` must stay declared before
// `reader`.
HFSDocText::HFSDocText(os::FileSpec file)
    : spec(std::move(file)),
      reader(OrRaise(os::FileReader::Open(spec), "cannot open invalid document", InvalidDocument)) {
}

std::uint32_t HFSDocText::GetNextBuffer(std::span<std::uint8_t> buffer) {
    return OrRaise(reader.Read(buffer), "cannot read the next buffer", InvalidDocument);
}

std::unique_ptr<QXDocText> HFSDocText::DeepCopy() const {
    return std::make_unique<HFSDocText>(spec);
}

std::unique_ptr<QXDoc> HFSCorpus::GetProtoDoc() const {
    return std::make_unique<HFSDoc>();
}

std::unique_ptr<QXDocText> HFSCorpus::GetDocText(const QXDoc& doc) {
    const auto& file = static_cast<const HFSDoc&>(doc);
    return std::make_unique<HFSDocText>(file.GetSpec(GetVRefNum(file.GetVolumeRefID())));
}

} // namespace vandrel
