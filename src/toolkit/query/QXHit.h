#pragma once

#include "toolkit/corpus/QXDoc.h"

namespace vandrel {

class QXIndex;

/// A document that a search found, with the index that it was found in.
class QXHit : public QXObject {
public:
    /// The hit keeps a copy of `document`, but only points at `index`, which may be null.
    QXHit(QXIndex* index, const QXDoc& document) : index(index), document(CopyOf(document)) {}

    QXIndex* GetIndex() const { return index; }
    /// For a hit that is to outlive its index.
    void ForgetIndex() { index = nullptr; }

    const QXDoc& GetDocument() const { return *document; }
    QXDoc& GetDocument() { return *document; }

private:
    QXIndex* index;
    std::unique_ptr<QXDoc> document;
};

} // namespace vandrel
