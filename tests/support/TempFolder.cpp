/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it on
 * request and deletes it with the object.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vandrel::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "vandrel-test-XXXXXX";
    // mkdtemp() replaces the X's inside `pattern`, which then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path = fs::canonical(pattern);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all() does not throw for a file system error, which would be
    // fatal in a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
    fs::path file = path / name;
    fs::create_directories(file.parent_path());
    std::ofstream out;
    // Set before open(), so that a failed open throws too.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    out << bytes;
    return file;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::system_error(errno, std::generic_category(), path);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace vandrel::test
