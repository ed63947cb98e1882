#pragma once

#include "toolkit/storage/VInt.h"

#include <string_view>

// A byte string stored as its length, a VInt32, and then its bytes.

namespace vandrel {

constexpr std::uint32_t CountedStringSize(std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    return VInt32Size(length) + length;
}

inline void CountedStringWrite(std::string_view text, QXOutputBlock& out) {
    VInt32Write(static_cast<std::uint32_t>(text.size()), out);
    out.WriteBuffer(text);
}

inline QXString CountedStringRead(QXInputBlock& in) {
    return in.ReadString(VInt32Read(in));
}

inline void CountedStringSkip(QXInputBlock& in) {
    in.Skip(VInt32Read(in));
}

} // namespace vandrel
