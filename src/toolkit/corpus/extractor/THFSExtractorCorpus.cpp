/*
 * Opens, reads and positions files for the extractors, through an accessor that holds an optional
 * reader. The reader is present only while the file is open: OpenDoc() fills it, CloseDoc()
 * empties it, and reading, positioning or asking for the size without it raises NotOpen. The
 * volume is looked up in the corpus's table when the accessor is made, so a later opening needs
 * just the document and that number.
 */
#include "toolkit/corpus/extractor/THFSExtractorCorpus.h"

#include "toolkit/corpus/OrRaise.h"

namespace vandrel {
namespace {

constexpr QXErrorCode kNotOpen = os::ErrorNumber(os::FileError::NotOpen);
constexpr std::string_view kCannotPosition = "cannot set file position";

} // namespace

std::unique_ptr<QXDoc> THFSExtractorCorpus::GetProtoDoc() const {
    return std::make_unique<THFSExtractorDoc>();
}

std::unique_ptr<TQXDocAccessor> THFSExtractorCorpus::GetNewAccessor(const QXDoc& doc) {
    return std::make_unique<THFSExtractorDocAccessor>(*this,
                                                      static_cast<const THFSExtractorDoc&>(doc));
}

THFSExtractorDocAccessor::THFSExtractorDocAccessor(const THFSExtractorCorpus& corpus,
                                                   const THFSExtractorDoc& doc)
    : TQXDocAccessor(doc), volumeRefNum(corpus.GetVRefNum(doc.GetVolumeRefID())) {}

void THFSExtractorDocAccessor::OpenDoc() {
    if (file)
        return;
    const auto* doc = static_cast<const THFSExtractorDoc*>(GetDoc());
    const os::FileSpec spec = doc ? doc->GetSpec(volumeRefNum) : os::FileSpec();
    file = OrRaise(os::FileReader::Open(spec), "cannot open invalid document");
}

void THFSExtractorDocAccessor::CloseDoc() {
    if (!file)
        return;
    // The result is kept and the reader dropped before anything is raised. So even after a failure
    // a second CloseDoc() returns at once, and OpenDoc() can open the file anew.
    const os::Result<bool> closed = file->Close();
    file.reset();
    OrRaise(closed, "cannot close invalid refnum");
}

std::uint32_t THFSExtractorDocAccessor::ReadDoc(std::span<std::uint8_t> buffer) {
    return OrRaise(file ? file->Read(buffer) : os::FileError::NotOpen,
                   "cannot read the next buffer");
}

void THFSExtractorDocAccessor::SetDocReadPosition(ReadOrigin mode, std::int64_t offset) {
    QXRequire(mode >= ReadOrigin::Start && mode <= ReadOrigin::End,
              "invalid mode for set read position", kInvalidModeError);
    QXRequire(file, kCannotPosition, kNotOpen);

    const std::uint64_t size = OrRaise(file->Size(), kCannotPosition);
    const std::uint64_t origin = mode == ReadOrigin::Start     ? 0
                                 : mode == ReadOrigin::Current ? file->Position()
                                                               : size;
    // A position before the start wraps around, and so lies past the end too.
    const std::uint64_t position = origin + static_cast<std::uint64_t>(offset);
    // In a file of 100 bytes, -120 from the end gives 2^64 - 20, which is over 100 and raises
    // BadPosition; 70 from position 40 gives 110 and raises EndOfFile. Position 100 itself is
    // allowed.
    QXRequire(position <= size, kCannotPosition,
              os::ErrorNumber(offset < 0 ? os::FileError::BadPosition : os::FileError::EndOfFile));
    file->Seek(position);
}

std::uint64_t THFSExtractorDocAccessor::GetDocReadPosition() const {
    QXRequire(file, "cannot get file position", kNotOpen);
    return file->Position();
}

std::uint64_t THFSExtractorDocAccessor::GetDocEOF() const {
    return OrRaise(file ? file->Size() : os::FileError::NotOpen, "cannot get file EOF");
}

std::unique_ptr<TQXDocAccessor> THFSExtractorDocAccessor::DeepCopy() const {
    auto copy = std::make_unique<THFSExtractorDocAccessor>();
    copy->DeepCopying(*this);
    return copy;
}

// The base goes first, as OpenDoc() takes the file's name from the copied document. The reader is
// not copied but opened anew, so each accessor has its own position, and a file that cannot be
// opened makes the copying raise.
void THFSExtractorDocAccessor::DeepCopying(const TQXDocAccessor& source) {
    TQXDocAccessor::DeepCopying(source);
    volumeRefNum = static_cast<const THFSExtractorDocAccessor&>(source).volumeRefNum;
    OpenDoc();
}

} // namespace vandrel
