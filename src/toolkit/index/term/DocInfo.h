#pragma once

#include "toolkit/corpus/QXDoc.h"
#include "toolkit/index/IndexIDs.h"
#include "toolkit/index/term/ItemInfo.h"

namespace vandrel {

/// An index's record of one document: its id, and the number of its tokens that were indexed.
class DocInfo : public ItemInfo<QXDoc> {
public:
    DocInfo() = default;
    DocInfo(std::unique_ptr<QXDoc> doc, DocID docID) : ItemInfo(std::move(doc), docID) {}

    /// A record that only borrows `doc`, with which to look that document up in a set.
    static DocInfo Key(const QXDoc& doc) {
        DocInfo key;
        key.item = &doc;
        return key;
    }

    const QXDoc& GetDocument() const { return *item; }
    void SetDocument(std::unique_ptr<QXDoc> doc) { SetItem(std::move(doc)); }
    /// Takes the document out, after which the record is fit only for SetDocument() or deletion.
    std::unique_ptr<QXDoc> TakeDocument() { return TakeItem(); }

    DocID GetDocID() const { return id; }

    /// The number of the document's tokens that were indexed.
    std::uint32_t GetDocumentLength() const { return count; }
    void SetDocumentLength(std::uint32_t length) { count = length; }

    std::unique_ptr<QXStorable> DeepCopy() const override { return NewCopy<DocInfo>(); }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<DocInfo>(in);
    }
};

} // namespace vandrel
