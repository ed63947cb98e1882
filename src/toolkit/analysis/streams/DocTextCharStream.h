/*
 * Adapts a document's text to the interface that tokenizers read, by forwarding each request for a
 * block to the text object it owns.
 */
#pragma once

#include "toolkit/analysis/streams/QXCharStream.h"
#include "toolkit/corpus/QXDocText.h"

#include <memory>

namespace vandrel {

/// The characters of a document's text.
class DocTextCharStream final : public QXCharStream {
public:
    explicit DocTextCharStream(std::unique_ptr<QXDocText> text) : text(std::move(text)) {}

private:
    std::uint32_t GetNextBuffer(std::span<char> block) override {
        // Both types view the same memory, so the text writes straight into the stream's block.
        return text->GetNextBuffer({reinterpret_cast<std::uint8_t*>(block.data()), block.size()});
    }

    std::unique_ptr<QXDocText> text;
};

inline std::unique_ptr<QXCharStream> CharactersOf(std::unique_ptr<QXDocText> text) {
    return std::make_unique<DocTextCharStream>(std::move(text));
}

} // namespace vandrel
