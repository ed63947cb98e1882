#pragma once

#include <cstdint>
#include <filesystem>

namespace vandrel::os {

/// The home folder that the account database gives the user, whatever `HOME` says; empty when it
/// gives none.
std::filesystem::path AccountHome();

/// Makes `path` a regular file of `size` bytes that all have their room on the disk, so that
/// writing them through a mapping cannot fail, and makes its missing folders (mode 0755) and the
/// file (mode 0644) when they are missing. A file that holds some other number of bytes, other than
/// none, is left as it is. False when the file is not so in the end.
bool ReserveFileSpace(const std::filesystem::path& path, std::uint64_t size);

} // namespace vandrel::os
