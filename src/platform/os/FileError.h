#pragma once

#include <cstdint>
#include <system_error>
#include <utility>
#include <variant>

namespace vandrel::os {

/// Why a catalog or file operation failed. The numbers appear in logs and as exception codes.
enum class FileError : std::int32_t {
    None = 0,
    NoSuchVolume = -35,
    InputOutput = -36,
    BadName = -37,
    NotOpen = -38,
    EndOfFile = -39,
    BadPosition = -40,
    NotFound = -43,
    BadParameter = -50,
    AccessDenied = -54,
    NoSuchFolder = -120, ///< The folder is unknown, or the item is not a folder.
    NotAFile = -1302,
    DifferentVolumes = -1303,
};

constexpr std::int32_t ErrorNumber(FileError error) {
    return static_cast<std::int32_t>(error);
}

/// The nearest equivalent of a system error.
FileError ToFileError(std::error_code error);

/// A value, or the reason why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome(std::move(value)) {}
    Result(FileError error) : outcome(error) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome); }
    FileError Error() const { return *this ? FileError::None : std::get<FileError>(outcome); }

    T& operator*() { return std::get<T>(outcome); }
    const T& operator*() const { return std::get<T>(outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

private:
    std::variant<T, FileError> outcome;
};

} // namespace vandrel::os
