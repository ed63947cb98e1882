#pragma once

#include "platform/os/FileReader.h"
#include "toolkit/core/QXMemory.h"

#include <limits>
#include <optional>
#include <string_view>

namespace vandrel {

/// Bytes, one at a time, from memory or from a stretch of a file. A read error ends them. A copy
/// goes on independently from the same place.
class ByteStream {
public:
    static constexpr int kEnd = -1;

    explicit ByteStream(std::string_view bytes) : window(bytes.begin(), bytes.end()) {}
    /// At most `length` bytes from the position of `file`.
    explicit ByteStream(os::FileReader file,
                        std::uint32_t length = std::numeric_limits<std::uint32_t>::max())
        : file(std::move(file)), unread(length) {}

    /// The next byte, 0 to 255, or kEnd.
    int Peek() { return next < window.size() || Refill() ? window[next] : kEnd; }

    int Get() {
        const int byte = Peek();
        if (byte != kEnd)
            ++next;
        return byte;
    }

    /// Takes the next byte if it is `wanted`.
    bool Accept(char wanted) {
        const bool matches = Peek() == static_cast<std::uint8_t>(wanted);
        if (matches)
            ++next;
        return matches;
    }

    /// Takes the bytes up to and including `last`; false when they end before it.
    bool SkipThrough(char last);

    /// Takes up to `limit` bytes, as long as `belongs` holds for them.
    template <class Predicate>
    QXString TakeWhile(Predicate belongs, std::size_t limit) {
        QXString run;
        while (run.size() < limit && Peek() != kEnd && belongs(Peek()))
            run += static_cast<char>(Get());
        return run;
    }

    /// How many bytes have been taken.
    std::uint32_t Position() const { return static_cast<std::uint32_t>(windowStart + next); }

private:
    bool Refill();

    QXVector<std::uint8_t> window;
    std::size_t windowStart = 0;
    std::size_t next = 0;
    std::optional<os::FileReader> file;
    std::uint32_t unread = 0;
};

} // namespace vandrel
