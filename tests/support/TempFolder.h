#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vandrel::test {

/// A fresh, empty folder that is removed with all it holds when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder's canonical path.
    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    /// Writes the file `name`, making the folders on its way, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

/// The bytes of a file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace vandrel::test
