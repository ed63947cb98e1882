/*
 * Supplies a character stream with blocks of a file, keeping its own read offset.
 */
#include "toolkit/analysis/streams/FileCharStream.h"

#include "toolkit/core/QXException.h"

#include <system_error>

namespace vandrel {

os::File& FileCharStream::FileFromPath(const std::filesystem::path& path) {
    try {
        // When opening throws, nothing is assigned, so an earlier file and its offset stay in
        // place.
        file = os::OpenFile(path);
    } catch (const std::system_error&) {
        QXRaise("file not opened successfully", QXAssertionFailure);
    }
    offset = 0;
    return *file;
}

std::uint32_t FileCharStream::GetNextBuffer(std::span<char> block) {
    // A count of 0 is what the base class takes as the end of the text.
    if (!file)
        return 0;
    try {
        const std::size_t count = file->ReadChars(offset, block);
        offset += count;
        return static_cast<std::uint32_t>(count);
    } catch (const std::system_error&) {
        QXRaise("file not read successfully", QXAssertionFailure);
    }
}

} // namespace vandrel
