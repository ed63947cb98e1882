#pragma once

#include <filesystem>

namespace vandrel::os {

/// The folder of the framework's installed data: `VANDREL_DATA_DIR` when that is set, else
/// `share/vandrel` under the prefix that this code was loaded from. It need not exist.
std::filesystem::path DataDirectory();

} // namespace vandrel::os
