/*
 * Wraps each of a corpus's settings hooks in a storage block, so that an override only has to
 * count, write or read its own bytes.
 */
#include "toolkit/corpus/QXCorpus.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

std::unique_ptr<QXDocIterator> QXCorpus::GetDocIterator() {
    return std::make_unique<CorpusDocIterator>();
}

void QXCorpus::Initialize(QXStorage& storage, BlockID settings) {
    // The size is asked for before the hook runs, so the two must agree.
    QXOutputBlock out(storage, settings, InitialSize());
    Initializing(out);
}

void QXCorpus::Open(QXStorage& storage, BlockID settings) {
    QXInputBlock in(storage, settings);
    Opening(in);
}

void QXCorpus::Update(QXStorage& storage, BlockID settings) {
    QXOutputBlock out(storage, settings, UpdateSize());
    Updating(out);
}

} // namespace vandrel
