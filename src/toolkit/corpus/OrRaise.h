#pragma once

#include "platform/os/FileError.h"
#include "toolkit/core/QXException.h"

#include <optional>
#include <string_view>
#include <utility>

namespace vandrel {

/// The value of `result`. Without one, raises `message` with `code` or else with the error's own
/// number, in the name of the caller.
template <class T>
T OrRaise(os::Result<T> result, std::string_view message,
          std::optional<QXErrorCode> code = std::nullopt, std::string_view file = __builtin_FILE(),
          int line = __builtin_LINE()) {
    if (!result) {
        _QXAssertionFunc(file.substr(file.rfind('/') + 1).data(), line, "result", message,
                         code.value_or(os::ErrorNumber(result.Error())));
    }
    return std::move(*result);
}

} // namespace vandrel
