/*
 * Skips ahead in the stream and refills the window that Peek() reads from.
 */
#include "toolkit/html/ByteStream.h"

#include <algorithm>
#include <utility>

namespace vandrel {

bool ByteStream::SkipThrough(char last) {
    while (!Accept(last)) {
        if (Get() == kEnd)
            return false;
    }
    return true;
}

bool ByteStream::Refill() {
    constexpr std::uint32_t kWindowSize = 4096;
    if (!file || unread == 0)
        return false;

    windowStart += std::exchange(next, 0);
    window.resize(std::min(unread, kWindowSize));
    const os::Result<std::uint32_t> read = file->Read(window);
    const std::uint32_t count = read ? *read : 0;
    // A short or failed read leaves nothing unread, so the stream ends for good and the file is
    // not read again.
    unread = count < window.size() ? 0 : unread - count;
    window.resize(count);
    return count > 0;
}

} // namespace vandrel
