/*
 * Makes a document's text by handing an accessor to an extractor, and the extractor to a text
 * object. The text opens its extractor when it is made and closes it when it is destroyed, so its
 * user only has to read.
 */
#include "toolkit/corpus/extractor/TQXExtractorCorpus.h"

#include "toolkit/core/QXException.h"

namespace vandrel {

TQXExtractorDocText::TQXExtractorDocText(std::unique_ptr<TQXTextExtractor> extractor)
    : extractor(std::move(extractor)) {
    // The parameter of the same name has been moved from and is null by now, so the member must be
    // reached through `this`.
    this->extractor->Open();
}

TQXExtractorDocText::~TQXExtractorDocText() {
    try {
        extractor->Close();
    } catch (...) {
        // The document was only read, so nothing is lost.
    }
}

std::uint32_t TQXExtractorDocText::GetNextBuffer(std::span<std::uint8_t> buffer) {
    const TQXTextExtractor::RunPiece piece = extractor->GetNextTextRun(buffer);
    // The empty end of a run is not yet the end of the text.
    if (piece.length == 0 && piece.runEnded)
        return extractor->GetNextTextRun(buffer).length;
    return piece.length;
}

std::unique_ptr<QXDocText> TQXExtractorDocText::DeepCopy() const {
    // The constructor opens the copied extractor, whose accessor may already be open;
    // THFSExtractorDocAccessor ignores the second opening.
    return std::make_unique<TQXExtractorDocText>(extractor->DeepCopy());
}

std::unique_ptr<QXDocText> TQXExtractorCorpus::GetDocText(const QXDoc& doc) {
    std::unique_ptr<TQXTextExtractor> extractor = GetTextExtractor(doc);
    QXRequire(extractor, "cannot get extractor from doc", InvalidDocument);
    return std::make_unique<TQXExtractorDocText>(std::move(extractor));
}

std::unique_ptr<TQXTextExtractor> TQXExtractorCorpus::GetTextExtractor(const QXDoc& doc) {
    std::unique_ptr<TQXDocAccessor> accessor = GetNewAccessor(doc);
    if (auto chosen = Arbitrate(doc, accessor))
        return chosen;
    // The arbitrator may have failed after it took the accessor.
    if (!accessor)
        accessor = GetNewAccessor(doc);
    return std::make_unique<TQXTextExtractor>(std::move(accessor), kDefaultExtractorKind);
}

// Takes the accessor by reference, so that the caller can see whether it is still there.
// Declining, raising and having no arbitrator all come out as null.
std::unique_ptr<TQXTextExtractor>
TQXExtractorCorpus::Arbitrate(const QXDoc& doc, std::unique_ptr<TQXDocAccessor>& accessor) {
    if (!arbitrator)
        return nullptr;
    try {
        return arbitrator->GetNewTextExtractor(GetDocumentMIMEType(doc), accessor);
    } catch (...) {
        return nullptr;
    }
}

} // namespace vandrel
