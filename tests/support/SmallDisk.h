#pragma once

#include "support/TempFolder.h"

#include <cstddef>

namespace vandrel::test {

/// A disk of its own, of a few pages, mounted on a fresh folder, or over the folder `at`, while it
/// lives, so that a test can fill it. Only a process that may mount file systems gets one; the
/// others skip such tests.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes, std::filesystem::path at = {});
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return mounted; }
    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return folder / name;
    }

    /// Takes all the room that is left, with a file that goes with the disk.
    void Fill() const;

private:
    TempFolder folder;
    std::filesystem::path mountPoint;
    std::size_t size;
    bool mounted;
};

} // namespace vandrel::test
