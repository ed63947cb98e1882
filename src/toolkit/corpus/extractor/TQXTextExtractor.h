#pragma once

#include "toolkit/core/FourCharCode.h"
#include "toolkit/corpus/extractor/TQXDocAccessor.h"

#include <string_view>

namespace vandrel {

/// The kind of extractor that hands a document's bytes through unchanged.
inline constexpr FourCharCode kDefaultExtractorKind = FourChars("DFTE");

/// Turns the bytes of a document into runs of text. This class itself takes them for plain text,
/// all in one run.
class TQXTextExtractor : public QXObject {
public:
    /// What an extractor has to say about the current run; its kind defines the meaning.
    struct RunInfo {
        std::string_view first;
        std::string_view second;
    };

    struct RunPiece {
        std::uint32_t length = 0;
        bool runEnded = false;
    };

    /// To be filled by DeepCopying().
    TQXTextExtractor() = default;
    TQXTextExtractor(std::unique_ptr<TQXDocAccessor> accessor, FourCharCode kind)
        : accessor(std::move(accessor)), kind(kind) {}

    FourCharCode GetKind() const { return kind; }

    virtual void Open() { accessor->OpenDoc(); }
    virtual void Close() { accessor->CloseDoc(); }

    virtual RunInfo GetTextRunInfo() const { return {}; }
    /// Copies the next text of the current run to the front of `buffer`.
    virtual RunPiece GetNextTextRun(std::span<std::uint8_t> buffer) {
        return {accessor->ReadDoc(buffer), false};
    }

    virtual std::unique_ptr<TQXTextExtractor> DeepCopy() const;

protected:
    /// Fills a fresh extractor from `source`, which is of its own class.
    virtual void DeepCopying(const TQXTextExtractor& source);

private:
    std::unique_ptr<TQXDocAccessor> accessor;
    FourCharCode kind = kDefaultExtractorKind;
};

/// Chooses the extractor for a document. This class itself always chooses the default one.
class TQXTextExtractorArbitrator : public QXObject {
public:
    /// An extractor that has taken over `accessor`; or null, to decline. `mimeType` is empty when
    /// the corpus does not know it.
    virtual std::unique_ptr<TQXTextExtractor>
    GetNewTextExtractor(std::string_view mimeType, std::unique_ptr<TQXDocAccessor>& accessor);
};

} // namespace vandrel
