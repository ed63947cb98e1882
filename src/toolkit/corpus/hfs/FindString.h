#pragma once

#include "platform/os/FileReader.h"

#include <string_view>

namespace vandrel {

/// Searches `file` from its position on. Returns the distance from there to the first match, and
/// leaves the file at the match; EndOfFile when there is none.
os::Result<std::uint64_t> FindString(std::string_view pattern, os::FileReader& file);

/// The same, with the ASCII letters matching in either case.
os::Result<std::uint64_t> FindStringCaseInsensitive(std::string_view pattern, os::FileReader& file);

} // namespace vandrel
