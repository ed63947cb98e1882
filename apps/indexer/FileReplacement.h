#pragma once

#include <filesystem>
#include <span>

namespace vandrel::indexer {

/// Puts `bytes` in the place of `file` in one step: they go to a temporary file beside it, which is
/// synced and then renamed over it. A link in `file`'s place is replaced, never followed, and the
/// mode of a file that is replaced is kept. Throws std::system_error, which names `file` and the
/// system's reason, when that fails; the old file then stays and the temporary one is removed.
void replaceFile(const std::filesystem::path& file, std::span<const char> bytes);

/// Removes the temporary files that runs which ended before they could rename theirs left beside
/// `file`. Another run's file is never taken: each holds a lock while it is on its way, which ends
/// with the run, and has a name that no other program gives. Failures go unreported, since writing
/// the new file meets them again.
void removeLeftovers(const std::filesystem::path& file);

} // namespace vandrel::indexer
