#pragma once

#include "platform/os/File.h"
#include "toolkit/core/QXException.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace vandrel {

/// Runs a file operation, and raises its failure as the toolkit's, with `message` and `code`.
template <class Operation>
decltype(auto) FileOperation(const char* message, Operation operation,
                             QXErrorCode code = StoreError) {
    try {
        return operation();
    } catch (const std::system_error&) {
        QXRaise(message, code);
    }
}

/// As much of the file's length as an address can reach.
inline std::uint32_t AddressableSize(os::File& file) {
    return std::min<std::uint64_t>(file.Size(), std::numeric_limits<std::uint32_t>::max());
}

} // namespace vandrel
