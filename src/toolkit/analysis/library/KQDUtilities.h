#pragma once

#include "toolkit/core/QXMemory.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vandrel {

// Small services of the library for its clients.

/// The numbered string resource `id`: the first 255 bytes of the file "Resources/Strings/<id>" in
/// the data folder. Nothing when there is none, or it cannot be read.
std::optional<QXString> GetResString(std::int16_t id);

/// The global allocation operators, which the toolkit's hooks do not see.
void* KQDNew(std::size_t size);
void KQDDelete(void* block) noexcept;

/// Writes `value` as a VInt32 to the front of `bytes` and returns how many it took. Raises when
/// they are too few.
std::uint32_t VInt32Encode(std::uint32_t value, std::span<std::uint8_t> bytes);

/// The VInt32 at the front of `bytes`. Raises when they end before it does.
std::uint32_t VInt32Decode(std::span<const std::uint8_t> bytes);

/// Copies `from` to the front of `to`, which may overlap it. Raises when `to` is shorter.
void BlockMoveData(std::span<const std::uint8_t> from, std::span<std::uint8_t> to);

} // namespace vandrel
