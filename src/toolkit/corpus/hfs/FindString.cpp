/*
 * Searches a file for a string of bytes, chunk by chunk, with the comparison passed in by the two
 * public functions. Offsets count from where the file stood at the call.
 */
#include "toolkit/corpus/hfs/FindString.h"

#include "toolkit/core/QXMemory.h"

#include <algorithm>
#include <functional>

namespace vandrel {
namespace {

constexpr std::size_t kChunkSize = 1024;

template <class Same>
os::Result<std::uint64_t> Find(std::string_view pattern, os::FileReader& file, Same same) {
    const QXVector<std::uint8_t> wanted(pattern.begin(), pattern.end());
    // Chunks overlap by the pattern's length, so that no match falls between two.
    QXVector<std::uint8_t> chunk(kChunkSize + wanted.size());
    const std::uint64_t start = file.Position();
    // With a pattern of 5 bytes, chunks hold 1029 bytes and start 1024 apart. A match at index 3
    // of the second chunk is thus at offset 1027. An empty pattern matches at offset 0, unless no
    // bytes are left.
    for (std::uint64_t passed = 0;; passed += kChunkSize) {
        file.Seek(start + passed);
        const os::Result<std::uint32_t> count = file.Read(chunk);
        if (!count)
            return count.Error();

        const auto end = chunk.begin() + *count;
        const auto match = std::search(chunk.begin(), end, wanted.begin(), wanted.end(), same);
        if (match != end) {
            const std::uint64_t offset = passed + (match - chunk.begin());
            file.Seek(start + offset);
            return offset;
        }
        // A chunk that was not filled is taken as the last one.
        if (end != chunk.end())
            return os::FileError::EndOfFile;
    }
}

// Changes only "a" to "z"; bytes from 0x80 on are compared as they are.
int Capital(std::uint8_t byte) {
    return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
}

} // namespace

os::Result<std::uint64_t> FindString(std::string_view pattern, os::FileReader& file) {
    return Find(pattern, file, std::equal_to<>());
}

os::Result<std::uint64_t> FindStringCaseInsensitive(std::string_view pattern,
                                                    os::FileReader& file) {
    return Find(pattern, file,
                [](std::uint8_t a, std::uint8_t b) { return Capital(a) == Capital(b); });
}

} // namespace vandrel
