#pragma once

#include "platform/os/File.h"
#include "toolkit/core/QXException.h"

#include <algorithm>
#include <limits>
#include <string>
#include <system_error>

namespace vandrel {

/// Runs a file operation, and raises its failure as the toolkit's, with `code` and `message`
/// followed by the system's reason.
template <class Operation>
decltype(auto) FileOperation(const char* message, Operation operation,
                             QXErrorCode code = StoreError) {
    try {
        return operation();
    } catch (const std::system_error& error) {
        QXRaise(std::string(message) + ": " + error.code().message(), code);
    }
}

/// What a file that cannot be made or emptied raises, step by step.
struct EmptyFileFailures {
    const char* create;
    const char* open;
    const char* reset;
    const char* close;
};

/// Makes the file at `path`, or empties the one that is there, through the file seam. Leaves it
/// closed.
inline void MakeEmptyFile(const std::filesystem::path& path, const EmptyFileFailures& failures) {
    std::unique_ptr<os::File> file;
    try {
        file = os::OpenFile(path, os::OpenMode::CreateNew);
    } catch (const std::system_error& error) {
        QXRequire(error.code() == std::errc::file_exists,
                  std::string(failures.create) + ": " + error.code().message(), StoreError);
        file = FileOperation(failures.open,
                             [&] { return os::OpenFile(path, os::OpenMode::ReadWrite); });
        FileOperation(failures.reset, [&] { file->Resize(0); });
    }
    FileOperation(failures.close, [&] { file->Close(); });
}

/// As much of the file's length as an address can reach.
inline std::uint32_t AddressableSize(os::File& file) {
    return std::min<std::uint64_t>(file.Size(), std::numeric_limits<std::uint32_t>::max());
}

} // namespace vandrel
