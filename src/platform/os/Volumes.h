#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vandrel::os {

/// Names a volume while it stays mounted. 0 names none.
using VolumeRef = std::int16_t;

struct Volume {
    VolumeRef ref = 0;
    std::string name;
    std::uint32_t creationDate = 0;
    bool isRemote = false;
    std::filesystem::path root; ///< The canonical path of its root folder.
};

/// The mounted volumes. Unless a test says otherwise there is one, the whole file system, whose
/// name and date are the same on every machine, so that a stored volume record matches anywhere.
std::vector<Volume> MountedVolumes();

std::optional<Volume> FindVolume(VolumeRef ref);

/// Replaces the list of mounted volumes while it lives. For tests.
class ScopedVolumes {
public:
    explicit ScopedVolumes(std::vector<Volume> volumes);
    ~ScopedVolumes();
    ScopedVolumes(const ScopedVolumes&) = delete;
    ScopedVolumes& operator=(const ScopedVolumes&) = delete;

private:
    std::vector<Volume> previous;
};

} // namespace vandrel::os
