#pragma once

#include "toolkit/corpus/QXCorpus.h"

#include <string_view>

namespace vandrel {

/// A document that is its own text. Ordered by its bytes, taken as unsigned.
class StringDoc : public QXDoc {
public:
    StringDoc() = default;
    explicit StringDoc(std::string_view text) : text(text) {}

    std::string_view GetText() const { return text; }
    std::uint32_t GetLength() const { return static_cast<std::uint32_t>(text.size()); }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    QXString text;
};

/// The corpus of StringDocs. It has no settings and cannot list its documents.
class StringCorpus : public QXCorpus {
public:
    using QXCorpus::QXCorpus;

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;
};

} // namespace vandrel
