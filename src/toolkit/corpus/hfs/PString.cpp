#include "toolkit/corpus/hfs/PString.h"

#include <algorithm>
#include <cstring>

namespace vandrel {

std::string_view pstrtocstrcpy(std::span<char> destination, const PString& source) {
    if (destination.empty())
        return {};
    const std::size_t length = std::min<std::size_t>(source[0], destination.size() - 1);
    std::copy_n(source.begin() + 1, length, destination.begin());
    destination[length] = '\0';
    return {destination.data(), length};
}

void pstrcpy(PString& destination, const PString& source) {
    BlockMoveData(source.data(), destination.data(), source[0] + 1);
}

PString Handle2PString(std::span<const std::uint8_t> block) {
    PString text{};
    text[0] = static_cast<std::uint8_t>(std::min(block.size(), text.size() - 1));
    BlockMoveData(block.data(), &text[1], text[0]);
    return text;
}

void BlockMoveData(const void* source, void* destination, std::ptrdiff_t count) {
    if (count > 0)
        std::memmove(destination, source, static_cast<std::size_t>(count));
}

} // namespace vandrel
