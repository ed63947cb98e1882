/*
 * Makes each storage a BuddyStorage that owns the stream it is given; the stream alone decides
 * whether the blocks live in memory or in a file.
 */
#include "platform/os/FileSpec.h"
#include "toolkit/storage/QXStorage.h"
#include "toolkit/storage/buddy/BuddyStorage.h"
#include "toolkit/storage/stream/HFSStoreStream.h"
#include "toolkit/storage/stream/QXMemStoreStream.h"

namespace vandrel {

std::unique_ptr<QXStorage> QXMakeStorage(std::unique_ptr<QXStoreStream> stream) {
    return std::make_unique<BuddyStorage>(std::move(stream));
}

std::unique_ptr<QXStorage> QXMakeMemStorage() {
    return QXMakeStorage(std::make_unique<QXMemStoreStream>());
}

std::unique_ptr<QXStorage> MakeHFSStorage(std::int16_t vRefNum, std::int32_t dirID,
                                          std::string_view name, FourCharCode /*creator*/,
                                          FourCharCode /*fileType*/) {
    // A name that leads nowhere fails where a missing file does: when it is first used.
    const auto path = os::PathOf(os::FileSpec{{vRefNum, dirID}, std::string(name)});
    // The empty path goes on to the overload below like any other, so the caller gets a storage
    // object even when the volume and folder could not be resolved.
    return MakeHFSStorage(path ? *path : std::filesystem::path());
}

std::unique_ptr<QXStorage> MakeHFSStorage(const std::filesystem::path& path) {
    return QXMakeStorage(std::make_unique<HFSStoreStream>(path));
}

} // namespace vandrel
