#pragma once

#include "toolkit/corpus/QXDocText.h"

#include <string_view>

namespace vandrel {

/// A text in memory. It keeps its own copy of the bytes.
class StringDocText : public QXDocText {
public:
    explicit StringDocText(std::string_view text) : bytes(text) {}

    std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) override;

    /// The copy starts at the beginning.
    std::unique_ptr<QXDocText> DeepCopy() const override;

private:
    QXString bytes;
    std::size_t position = 0;
};

} // namespace vandrel
