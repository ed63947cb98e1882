/*
 * Keeps one process-wide table of volumes behind a mutex and hands out copies, so that no caller
 * holds a reference into it. A ScopedVolumes swaps its list in and puts the former one back when
 * it ends, so nested ones must end in reverse order.
 */
#include "platform/os/Volumes.h"

#include "platform/os/Mutex.h"

#include <utility>

namespace vandrel::os {
namespace {

struct MountTable {
    Mutex mutex;
    std::vector<Volume> volumes GUARDED_BY(mutex){
        {.ref = -1, .name = "Root", .creationDate = 1'000'000'000, .isRemote = false, .root = "/"}};
};

MountTable& Mounts() {
    static MountTable table;
    return table;
}

std::vector<Volume> ExchangeVolumes(std::vector<Volume> volumes) {
    const MutexLock lock(Mounts().mutex);
    // One lock covers taking the old list and storing the new, so no reader meets the table half
    // changed.
    return std::exchange(Mounts().volumes, std::move(volumes));
}

} // namespace

std::vector<Volume> MountedVolumes() {
    const MutexLock lock(Mounts().mutex);
    return Mounts().volumes;
}

std::optional<Volume> FindVolume(VolumeRef ref) {
    const MutexLock lock(Mounts().mutex);
    for (const Volume& volume : Mounts().volumes) {
        if (volume.ref == ref)
            return volume;
    }
    return std::nullopt;
}

ScopedVolumes::ScopedVolumes(std::vector<Volume> volumes)
    : previous(ExchangeVolumes(std::move(volumes))) {}

ScopedVolumes::~ScopedVolumes() {
    ExchangeVolumes(std::move(previous));
}

} // namespace vandrel::os
