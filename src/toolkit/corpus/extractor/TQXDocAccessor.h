#pragma once

#include "toolkit/corpus/QXDoc.h"

#include <span>

namespace vandrel {

/// Where the offset of SetDocReadPosition() counts from.
enum class ReadOrigin { Start = 0, Current = 1, End = 2 };

/// Access to the raw bytes of one document, of which it keeps a copy. This class itself stands for
/// a document without bytes.
class TQXDocAccessor : public QXObject {
public:
    TQXDocAccessor() = default;
    explicit TQXDocAccessor(const QXDoc& doc) : doc(CopyOf(doc)) {}

    const QXDoc* GetDoc() const { return doc.get(); }

    virtual void OpenDoc() {}
    virtual void CloseDoc() {}

    /// Reads on from the read position. Returns the number of bytes, 0 at the end.
    virtual std::uint32_t ReadDoc(std::span<std::uint8_t> /*buffer*/) { return 0; }

    virtual void SetDocReadPosition(ReadOrigin /*mode*/, std::int64_t /*offset*/) {}
    virtual std::uint64_t GetDocReadPosition() const { return 0; }
    virtual std::uint64_t GetDocEOF() const { return 0; }

    virtual std::unique_ptr<TQXDocAccessor> DeepCopy() const {
        auto copy = std::make_unique<TQXDocAccessor>();
        copy->DeepCopying(*this);
        return copy;
    }

protected:
    /// Fills a fresh accessor from `source`, which is of its own class.
    virtual void DeepCopying(const TQXDocAccessor& source) {
        doc = source.doc ? CopyOf(*source.doc) : nullptr;
    }

private:
    std::unique_ptr<QXDoc> doc;
};

} // namespace vandrel
