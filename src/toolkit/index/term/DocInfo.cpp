/*
 * Stores, restores, copies and compares the record that ties a document to its id and token count.
 * One pointer owns the document and another reads it, and SetDocument() sets the two together. The
 * stored order is document, id, length, which Store() and Restoring() must share.
 */
#include "toolkit/index/term/DocInfo.h"

#include "toolkit/storage/VInt.h"

namespace vandrel {

DocInfo::DocInfo(std::unique_ptr<QXDoc> doc, DocID docID)
    : ownDocument(std::move(doc)), docID(docID) {}

DocInfo DocInfo::Key(const QXDoc& doc) {
    DocInfo key;
    // ownDocument stays null, so the caller's document must outlive the key.
    key.document = &doc;
    return key;
}

void DocInfo::SetDocument(std::unique_ptr<QXDoc> doc) {
    ownDocument = std::move(doc);
    document = ownDocument.get();
}

std::unique_ptr<QXDoc> DocInfo::TakeDocument() {
    document = nullptr;
    return std::move(ownDocument);
}

std::unique_ptr<QXStorable> DocInfo::DeepCopy() const {
    return NewCopy<DocInfo>();
}

void DocInfo::DeepCopying(const QXStorable& source) {
    const auto& other = static_cast<const DocInfo&>(source);
    // Copies through the reading pointer, so even the copy of a key owns its document.
    SetDocument(CopyOf(*other.document));
    docID = other.docID;
    documentLength = other.documentLength;
}

std::uint32_t DocInfo::StoreSize() const {
    return document->StoreSize() + VInt32Size(docID) + VInt32Size(documentLength);
}

void DocInfo::Store(QXOutputBlock& out) const {
    document->Store(out);
    VInt32Write(docID, out);
    VInt32Write(documentLength, out);
}

std::unique_ptr<QXStorable> DocInfo::Restore(QXInputBlock& in) const {
    return NewRestored<DocInfo>(in);
}

void DocInfo::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    SetDocument(RestoreLike(static_cast<const DocInfo&>(prototype).GetDocument(), in));
    docID = VInt32Read(in);
    documentLength = VInt32Read(in);
}

bool DocInfo::LessThan(const QXOrderedStorable& other) const {
    // Id and length play no part, so a key that has just a document finds the full record.
    return document->LessThan(static_cast<const DocInfo&>(other).GetDocument());
}

bool DocInfo::Equal(const QXOrderedStorable& other) const {
    return document->Equal(static_cast<const DocInfo&>(other).GetDocument());
}

} // namespace vandrel
