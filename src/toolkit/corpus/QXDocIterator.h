#pragma once

#include "toolkit/corpus/QXDoc.h"

namespace vandrel {

/// Lists the documents of a corpus, which must outlive it.
class QXDocIterator : public QXObject {
public:
    /// The next document, or null when there are none left.
    virtual std::unique_ptr<QXDoc> GetNextDoc() = 0;
};

/// The iterator of a corpus that cannot list its documents.
class CorpusDocIterator : public QXDocIterator {
public:
    std::unique_ptr<QXDoc> GetNextDoc() override { return nullptr; }
};

} // namespace vandrel
