#pragma once

#include "toolkit/corpus/QXDoc.h"
#include "toolkit/index/IndexIDs.h"

namespace vandrel {

/// An index's record of one document. Records are ordered by their documents alone.
class DocInfo : public QXOrderedStorable {
public:
    DocInfo() = default;
    DocInfo(std::unique_ptr<QXDoc> doc, DocID docID);

    /// A record that only borrows `doc`, with which to look that document up in a set.
    static DocInfo Key(const QXDoc& doc);

    const QXDoc& GetDocument() const { return *document; }
    void SetDocument(std::unique_ptr<QXDoc> doc);
    /// Takes the document out, after which the record is fit only for SetDocument() or deletion.
    std::unique_ptr<QXDoc> TakeDocument();

    DocID GetDocID() const { return docID; }

    /// The number of the document's tokens that were indexed.
    std::uint32_t GetDocumentLength() const { return documentLength; }
    void SetDocumentLength(std::uint32_t length) { documentLength = length; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    void DeepCopying(const QXStorable& source) override;
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    std::unique_ptr<QXDoc> ownDocument; ///< Null in a key.
    const QXDoc* document = ownDocument.get();
    DocID docID = 0;
    std::uint32_t documentLength = 0;
};

} // namespace vandrel
