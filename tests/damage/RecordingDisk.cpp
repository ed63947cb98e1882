/*
 * Keeps one file in memory, carries out each write, resize and sync on it at once, and records it
 * as a step. ImagesAfterCrash() replays the steps: those up to the last sync are all done, and
 * those after it are applied in part to get what a loss of power can leave. The open files only
 * refer to the disk, so they share its image and must not outlive it.
 */
#include "RecordingDisk.h"

#include <algorithm>
#include <random>

namespace vandrel::test {

namespace {

constexpr std::size_t kSectorSize = 512;
constexpr int kChanceImages = 2;

} // namespace

class RecordingDisk::RecordingFile final : public os::File {
public:
    explicit RecordingFile(RecordingDisk& disk) : disk(disk) {}

    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
        // std::string::copy() throws for a position past the end, so the offset is held to the
        // size and such a read gets 0 bytes.
        return disk.image.copy(reinterpret_cast<char*>(bytes.data()), bytes.size(),
                               std::min(offset, Size()));
    }
    void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        disk.Record({Step::Kind::Write, offset,
                     std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())});
    }
    std::uint64_t Size() override { return disk.image.size(); }
    void Resize(std::uint64_t size) override { disk.Record({Step::Kind::Resize, size}); }
    void Sync() override { disk.Record({Step::Kind::Sync}); }

private:
    RecordingDisk& disk;
};

void RecordingDisk::Step::ApplyTo(std::string& file) const {
    if (kind == Kind::Resize) {
        file.resize(offset);
    } else if (kind == Kind::Write) {
        // Grows the file if need be, but never shortens it: 10 bytes written at 600 to a file of
        // 512 make it 610 long, with 88 zeros between.
        file.resize(std::max(file.size(), offset + bytes.size()));
        bytes.copy(&file[offset], bytes.size());
    }
}

std::vector<RecordingDisk::Step> RecordingDisk::Step::Sectors() const {
    if (kind != Kind::Write)
        return {*this};
    std::vector<Step> sectors;
    for (std::size_t done = 0; done < bytes.size(); done += sectors.back().bytes.size()) {
        // Sectors are counted from the start of the file, not of the write: 1000 bytes at offset
        // 300 are cut into 212, 512 and 276.
        const std::size_t toBorder = kSectorSize - (offset + done) % kSectorSize;
        sectors.push_back({kind, offset + done, bytes.substr(done, toBorder)});
    }
    return sectors;
}

std::unique_ptr<os::File> RecordingDisk::Open(const std::filesystem::path&, os::OpenMode) {
    return std::make_unique<RecordingFile>(*this);
}

void RecordingDisk::Record(Step step) {
    step.ApplyTo(image);
    steps.push_back(std::move(step));
}

std::set<std::string> RecordingDisk::ImagesAfterCrash(std::size_t stepCount) const {
    // Ends just after the last sync, or at 0 without one: for write, sync, write, write it is 2.
    std::size_t syncedCount = stepCount;
    while (syncedCount > 0 && steps[syncedCount - 1].kind != Step::Kind::Sync)
        --syncedCount;
    std::string synced = firstImage;
    for (const Step& step : std::span(steps).first(syncedCount))
        step.ApplyTo(synced);

    std::set images{synced};
    const auto unsynced = std::span(steps).subspan(syncedCount, stepCount - syncedCount);
    if (unsynced.empty())
        return images;

    std::string lastOnly = synced;
    unsynced.back().ApplyTo(lastOnly);
    images.insert(lastOnly);

    std::vector<Step> sectors;
    std::string inOrder = synced;
    for (const Step& step : unsynced) {
        for (const Step& sector : step.Sectors()) {
            sectors.push_back(sector);
            sector.ApplyTo(inOrder);
            // A tear in an earlier step is met with a smaller `stepCount`, where that step is the
            // last. The final sector gives the image with everything kept.
            if (&step == &unsynced.back())
                images.insert(inOrder);
        }
    }

    // Seeded with the step count, so that a crash point gives the same images when the test is run
    // again.
    std::mt19937 random(stepCount);
    for (int i = 0; i < kChanceImages; ++i) {
        std::shuffle(sectors.begin(), sectors.end(), random);
        std::string byChance = synced;
        // At least one sector is kept, and an older write may land on top of a newer one.
        for (const Step& sector : std::span(sectors).first(1 + random() % sectors.size()))
            sector.ApplyTo(byChance);
        images.insert(byChance);
    }
    return images;
}

} // namespace vandrel::test
