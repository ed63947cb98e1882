#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace vandrel {

/// Tells one state of a file from another: it differs once the file was written to or replaced.
struct FileStamp {
    std::uint64_t device;
    std::uint64_t inode;
    std::int64_t size;
    /// The time of the last change of any kind, which unlike the date of writing cannot be set.
    std::chrono::nanoseconds changed;

    /// Follows links. Nothing when there is no such file.
    static std::optional<FileStamp> of(const QString& path);

    bool operator==(const FileStamp&) const = default;
};

} // namespace vandrel
