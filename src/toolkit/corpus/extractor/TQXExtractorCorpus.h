#pragma once

#include "toolkit/corpus/QXCorpus.h"
#include "toolkit/corpus/extractor/TQXTextExtractor.h"

namespace vandrel {

/// The text that an extractor gives. The extractor is open for as long as the text lives, and the
/// text depends on neither its document nor its corpus.
class TQXExtractorDocText : public QXDocText {
public:
    explicit TQXExtractorDocText(std::unique_ptr<TQXTextExtractor> extractor);
    ~TQXExtractorDocText() override;

    std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) override;
    /// A text over a copy of the extractor, newly opened.
    std::unique_ptr<QXDocText> DeepCopy() const override;

private:
    std::unique_ptr<TQXTextExtractor> extractor;
};

/// A corpus of documents in any format. An accessor reads a document's bytes, and an extractor,
/// chosen by its MIME type, makes text of them.
class TQXExtractorCorpus : public QXCorpus {
public:
    /// Without an arbitrator, and whenever it declines or raises, the default extractor is used.
    TQXExtractorCorpus(FourCharCode corpusType, TQXTextExtractorArbitrator* arbitrator)
        : QXCorpus(corpusType), arbitrator(arbitrator) {}

    /// Raises InvalidDocument when there is no extractor, and whatever opening one raises.
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;

    virtual std::unique_ptr<TQXDocAccessor> GetNewAccessor(const QXDoc& doc) = 0;
    virtual std::unique_ptr<TQXTextExtractor> GetTextExtractor(const QXDoc& doc);
    /// Empty when it is not known.
    virtual QXString GetDocumentMIMEType(const QXDoc& /*doc*/) { return {}; }

private:
    std::unique_ptr<TQXTextExtractor> Arbitrate(const QXDoc& doc,
                                                std::unique_ptr<TQXDocAccessor>& accessor);

    TQXTextExtractorArbitrator* arbitrator;
};

} // namespace vandrel
