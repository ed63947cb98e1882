#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/index/IndexIDs.h"
#include "toolkit/index/term/ItemInfo.h"

namespace vandrel {

/// An index's record of one term: its id, and the number of documents that hold it.
class TermInfo : public ItemInfo<QXTerm> {
public:
    TermInfo() = default;
    TermInfo(std::unique_ptr<QXTerm> term, TermID termID) : ItemInfo(std::move(term), termID) {}

    /// A record that only borrows `term`, with which to look that term up in a set.
    static TermInfo Key(const QXTerm& term) {
        TermInfo key;
        key.item = &term;
        return key;
    }

    const QXTerm& GetTerm() const { return *item; }
    void SetTerm(std::unique_ptr<QXTerm> term) { SetItem(std::move(term)); }
    /// Takes the term out, after which the record is fit only for SetTerm() or deletion.
    std::unique_ptr<QXTerm> TakeTerm() { return TakeItem(); }

    TermID GetTermID() const { return id; }

    /// The number of documents that hold the term.
    std::uint32_t GetDocumentCount() const { return count; }
    void SetDocumentCount(std::uint32_t documentCount) { count = documentCount; }

    std::unique_ptr<QXStorable> DeepCopy() const override { return NewCopy<TermInfo>(); }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<TermInfo>(in);
    }
};

} // namespace vandrel
