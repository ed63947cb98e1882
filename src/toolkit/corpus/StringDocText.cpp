/*
 * Hands out a string in memory piece by piece, moving a position on by the bytes copied, so that
 * the end yields 0.
 */
#include "toolkit/corpus/StringDocText.h"

namespace vandrel {

std::uint32_t StringDocText::GetNextBuffer(std::span<std::uint8_t> buffer) {
    const std::size_t count =
        bytes.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), position);
    position += count;
    return static_cast<std::uint32_t>(count);
}

std::unique_ptr<QXDocText> StringDocText::DeepCopy() const {
    return std::make_unique<StringDocText>(bytes);
}

} // namespace vandrel
