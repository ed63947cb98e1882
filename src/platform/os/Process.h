#pragma once

#include <cstdint>

namespace vandrel::os {

/// Sixtieths of a second since some moment in the past; it wraps around. Cheap enough to be asked
/// once per word.
std::uint32_t Ticks();

/// Whether the user is working in this process. Only the window system knows, so the answer is
/// the last one given to SetFrontProcess(), and false before that.
bool IsFrontProcess();
void SetFrontProcess(bool inFront);

/// The content-indexing flag ("kqdi"), by which an indexer says that it is at work. It is shared
/// by the threads of this process.
bool IsIndexingContent();
void SetIndexingContent(bool indexing);

} // namespace vandrel::os
