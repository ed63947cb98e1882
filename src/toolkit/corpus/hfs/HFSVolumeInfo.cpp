#include "toolkit/corpus/hfs/HFSVolumeInfo.h"

#include "platform/os/FileSpec.h"
#include "platform/os/NameOrder.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

HFSVolumeInfo::HFSVolumeInfo(os::VolumeRef volume) {
    const std::optional<os::Volume> mounted = os::FindVolume(volume);
    QXRequire(mounted, "cannot get volume info!", HFSVolumeNotFound);
    *this = HFSVolumeInfo(volume, mounted->name, mounted->creationDate);
}

HFSVolumeInfo::HFSVolumeInfo(os::VolumeRef volume, std::string_view name,
                             std::uint32_t creationDate)
    : volumeRefNum(volume),
      volumeName(name.substr(0, os::kMaxNameLength)),
      creationDate(creationDate) {}

os::VolumeRef HFSVolumeInfo::FindVRefNum(std::string_view name, std::uint32_t creationDate) {
    std::vector<os::Volume> candidates = os::MountedVolumes();
    std::erase_if(candidates, [&](const os::Volume& volume) {
        // A server reports dates in its own time zone.
        return IsVolumeRemote(volume.ref) ? !EqualModTimeZone(volume.creationDate, creationDate)
                                          : volume.creationDate != creationDate;
    });
    if (candidates.size() == 1)
        return candidates.front().ref;
    for (const os::Volume& volume : candidates) {
        if (os::CompareNames(volume.name, name) == 0)
            return volume.ref;
    }
    return 0;
}

HFSVolumeInfo HFSVolumeInfo::RestoreMounted(QXInputBlock& in) {
    const auto record = RestoreLike(HFSVolumeInfo(), in);
    QXRequire(record, "cannot get volume info", HFSVolumeNotFound);
    return std::move(*record);
}

std::unique_ptr<QXStorable> HFSVolumeInfo::DeepCopy() const {
    return std::make_unique<HFSVolumeInfo>(*this);
}

std::uint32_t HFSVolumeInfo::StoreSize() const {
    return static_cast<std::uint32_t>(1 + volumeName.size() + sizeof creationDate);
}

void HFSVolumeInfo::Store(QXOutputBlock& out) const {
    out.WriteByte(static_cast<std::uint8_t>(volumeName.size()));
    out.WriteBuffer(volumeName);
    out.WriteUInt32(creationDate);
}

std::unique_ptr<QXStorable> HFSVolumeInfo::Restore(QXInputBlock& in) const {
    const QXString name = in.ReadString(in.ReadByte());
    const std::uint32_t date = in.ReadUInt32();
    const os::VolumeRef volume = FindVRefNum(name, date);
    return volume != 0 ? std::make_unique<HFSVolumeInfo>(volume, name, date) : nullptr;
}

bool EqualModTimeZone(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t kHalfHour = 1800;
    constexpr std::uint32_t kWidestGap = 51 * kHalfHour;
    const std::uint32_t gap = a > b ? a - b : b - a;
    return gap <= kWidestGap && gap % kHalfHour == 0;
}

bool IsVolumeRemote(os::VolumeRef volume) {
    const std::optional<os::Volume> mounted = os::FindVolume(volume);
    return mounted && mounted->isRemote;
}

} // namespace vandrel
