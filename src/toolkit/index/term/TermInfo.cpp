/*
 * Keeps a term together with its id and document count, and compares, copies, stores and reads
 * that record. Reading goes through the `term` pointer, while ownTerm holds a term that belongs to
 * the record. The stored form is the term, then the id, then the count, and StoreSize(), Store()
 * and Restoring() must agree on that order.
 */
#include "toolkit/index/term/TermInfo.h"

#include "toolkit/storage/VInt.h"

namespace vandrel {

TermInfo::TermInfo(std::unique_ptr<QXTerm> term, TermID termID)
    : ownTerm(std::move(term)), termID(termID) {}

// ownTerm stays empty here, so the caller's term must outlive the key.
TermInfo TermInfo::Key(const QXTerm& term) {
    TermInfo key;
    key.term = &term;
    return key;
}

void TermInfo::SetTerm(std::unique_ptr<QXTerm> newTerm) {
    ownTerm = std::move(newTerm);
    term = ownTerm.get();
}

std::unique_ptr<QXTerm> TermInfo::TakeTerm() {
    // Cleared so that no pointer stays behind to a term that the caller now owns.
    term = nullptr;
    return std::move(ownTerm);
}

std::unique_ptr<QXStorable> TermInfo::DeepCopy() const {
    return NewCopy<TermInfo>();
}

void TermInfo::DeepCopying(const QXStorable& source) {
    const auto& other = static_cast<const TermInfo&>(source);
    // The copy owns its term even where the source only borrowed one.
    SetTerm(CopyOf(*other.term));
    termID = other.termID;
    documentCount = other.documentCount;
}

std::uint32_t TermInfo::StoreSize() const {
    return term->StoreSize() + VInt32Size(termID) + VInt32Size(documentCount);
}

void TermInfo::Store(QXOutputBlock& out) const {
    term->Store(out);
    VInt32Write(termID, out);
    VInt32Write(documentCount, out);
}

std::unique_ptr<QXStorable> TermInfo::Restore(QXInputBlock& in) const {
    return NewRestored<TermInfo>(in);
}

void TermInfo::Restoring(QXInputBlock& in, const QXStorable& prototype) {
    SetTerm(RestoreLike(static_cast<const TermInfo&>(prototype).GetTerm(), in));
    termID = VInt32Read(in);
    documentCount = VInt32Read(in);
}

bool TermInfo::LessThan(const QXOrderedStorable& other) const {
    return term->LessThanNonVirtual(static_cast<const TermInfo&>(other).GetTerm());
}

// The id and count play no part, so a key without them still matches the full record.
bool TermInfo::Equal(const QXOrderedStorable& other) const {
    return term->EqualNonVirtual(static_cast<const TermInfo&>(other).GetTerm());
}

} // namespace vandrel
