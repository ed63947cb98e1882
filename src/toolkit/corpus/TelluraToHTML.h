#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vandrel {

/// What stands for a byte of the Western 8-bit set in HTML that is plain ASCII: an entity, a
/// likeness of the character, or the empty text for a control that is dropped. Nothing when the
/// byte stands for itself, as "&", "<" and ">" do: this is no escaper.
std::optional<std::string_view> TelluraToHTML(std::uint8_t byte);

} // namespace vandrel
