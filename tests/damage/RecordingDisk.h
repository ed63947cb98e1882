#pragma once

#include "platform/os/File.h"

#include <set>
#include <string>
#include <vector>

namespace vandrel::test {

/// While it lives, every path leads to its one file, in memory. It records what is done to that
/// file, and so can tell what a loss of power at any of those moments might have left.
class RecordingDisk final : public os::FileSystem {
public:
    explicit RecordingDisk(std::string image = {})
        : inner(os::SetFileSystem(*this)), firstImage(image), image(std::move(image)) {}
    ~RecordingDisk() override { os::SetFileSystem(inner); }

    std::unique_ptr<os::File> Open(const std::filesystem::path& path, os::OpenMode mode) override;

    /// The file as a reader sees it now.
    const std::string& Image() const { return image; }

    /// The writes, changes of size and syncs so far.
    std::size_t StepCount() const { return steps.size(); }

    /// Files that a loss of power after the first `stepCount` steps can leave. What was done since
    /// the last sync is all lost, all kept, lost but for the last step, torn at each sector of the
    /// last step, or kept by chance, sector by sector and in any order.
    std::set<std::string> ImagesAfterCrash(std::size_t stepCount) const;

private:
    class RecordingFile;

    struct Step {
        enum class Kind { Write, Resize, Sync } kind;
        std::uint64_t offset = 0; ///< For Resize, the new size.
        std::string bytes = {};

        void ApplyTo(std::string& file) const;
        /// The parts of it that a disk carries out whole or not at all.
        std::vector<Step> Sectors() const;
    };

    void Record(Step step);

    os::FileSystem& inner;
    const std::string firstImage;
    std::string image;
    std::vector<Step> steps;
};

} // namespace vandrel::test
