#pragma once

#include "toolkit/storage/VInt.h"

namespace vandrel {

/// How postings and vectors store an id with a frequency: as twice the gap from the id before it.
/// The low bit stands for the commonest frequency, 1; any other follows as a number of its own.
struct GapCode {
    std::uint32_t gap;
    std::uint32_t freq;

    std::uint32_t StoreSize() const {
        return VInt32Size(2 * gap) + (freq == 1 ? 0 : VInt32Size(freq));
    }

    void Store(QXOutputBlock& out) const {
        VInt32Write(2 * gap + (freq == 1 ? 1 : 0), out);
        if (freq != 1)
            VInt32Write(freq, out);
    }

    static GapCode Restore(QXInputBlock& in) {
        const std::uint32_t code = VInt32Read(in);
        return {code / 2, code % 2 == 1 ? 1 : VInt32Read(in)};
    }
};

} // namespace vandrel
