#pragma once

#include "toolkit/corpus/QXDoc.h"
#include "toolkit/corpus/QXDocIterator.h"
#include "toolkit/corpus/QXDocText.h"
#include "toolkit/storage/QXStorage.h"

namespace vandrel {

/// What an index is built over. A corpus knows one class of documents, hands out their texts, and
/// keeps its settings in one block of the index's storage. A corpus, its documents and its texts
/// are used by one thread at a time.
class QXCorpus : public QXObject {
public:
    explicit QXCorpus(FourCharCode corpusType) : corpusType(corpusType) {}

    /// The tag by which an index recognises its corpus class.
    FourCharCode GetCorpusType() const { return corpusType; }

    /// An empty document, whose Restore() reads this corpus's stored documents.
    virtual std::unique_ptr<QXDoc> GetProtoDoc() const = 0;

    /// The text of `doc`, which is of the prototype's class. The text does not refer to `doc`.
    virtual std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) = 0;

    /// Lists no documents, unless a subclass can.
    virtual std::unique_ptr<QXDocIterator> GetDocIterator();

    /// Writes the settings of a new index.
    void Initialize(QXStorage& storage, BlockID settings);
    /// Reads the settings.
    void Open(QXStorage& storage, BlockID settings);
    /// Writes the settings again, when the index is flushed.
    void Update(QXStorage& storage, BlockID settings);

protected:
    // The settings are empty here. An override calls its base first, and then counts, writes or
    // reads its own bytes.
    virtual std::uint32_t InitialSize() { return 0; }
    virtual void Initializing(QXOutputBlock& /*out*/) {}
    virtual void Opening(QXInputBlock& /*in*/) {}
    virtual std::uint32_t UpdateSize() { return 0; }
    virtual void Updating(QXOutputBlock& /*out*/) {}

private:
    FourCharCode corpusType;
};

} // namespace vandrel
