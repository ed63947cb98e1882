#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/index/IndexIDs.h"

namespace vandrel {

/// An index's record of one term. Records are ordered by their terms alone.
class TermInfo : public QXOrderedStorable {
public:
    TermInfo() = default;
    TermInfo(std::unique_ptr<QXTerm> term, TermID termID);

    /// A record that only borrows `term`, with which to look that term up in a set.
    static TermInfo Key(const QXTerm& term);

    const QXTerm& GetTerm() const { return *term; }
    void SetTerm(std::unique_ptr<QXTerm> newTerm);
    /// Takes the term out, after which the record is fit only for SetTerm() or deletion.
    std::unique_ptr<QXTerm> TakeTerm();

    TermID GetTermID() const { return termID; }

    /// The number of documents that hold the term.
    std::uint32_t GetDocumentCount() const { return documentCount; }
    void SetDocumentCount(std::uint32_t count) { documentCount = count; }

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
    std::unique_ptr<QXTerm> ownTerm; ///< Null in a key.
    const QXTerm* term = ownTerm.get();
    TermID termID = 0;
    std::uint32_t documentCount = 0;
};

} // namespace vandrel
