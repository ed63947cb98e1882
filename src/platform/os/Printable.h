#pragma once

#include <string>
#include <string_view>

namespace vandrel::os {

/// `text` as one line that a terminal shows as it is: control characters, the marks that turn the
/// direction of text, backslashes and bytes that are not UTF-8 become escapes ("\n", "\\",
/// "\x1B", "\u009B", "\u202E"), so that a file name can neither begin another line, steer the
/// terminal nor show as another name. Printable UTF-8 stays as it is.
std::string Printable(std::string_view text);

} // namespace vandrel::os
