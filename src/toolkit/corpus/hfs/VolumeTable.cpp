#include "toolkit/corpus/hfs/VolumeTable.h"

#include "toolkit/storage/VInt.h"

#include <algorithm>
#include <limits>

namespace vandrel {

VolumeRefID VolumeTable::GetVRefID(os::VolumeRef volume) {
    for (std::size_t id = 0; id < volumeInfos.size(); ++id) {
        if (volumeInfos[id].GetVolumeRefNum() == volume)
            return static_cast<VolumeRefID>(id);
    }
    volumeInfos.emplace_back(volume);
    return static_cast<VolumeRefID>(volumeInfos.size() - 1);
}

os::VolumeRef VolumeTable::GetVRefNum(VolumeRefID id) const {
    QXRequire(id < volumeInfos.size(), "more volumes than refids", QXAssertionFailure);
    return volumeInfos[id].GetVolumeRefNum();
}

void VolumeTable::SetVolumeCount(std::uint32_t count) {
    volumeInfos.resize(std::min(count, GetVolumeCount()));
}

std::uint32_t VolumeTable::VolumeTableSize() const {
    std::uint32_t size = VInt32Size(GetVolumeCount());
    for (const HFSVolumeInfo& info : volumeInfos)
        size += info.StoreSize();
    return size;
}

void VolumeTable::StoreVolumeTable(QXOutputBlock& out) const {
    VInt32Write(GetVolumeCount(), out);
    for (const HFSVolumeInfo& info : volumeInfos)
        info.Store(out);
}

void VolumeTable::RestoreVolumeTable(QXInputBlock& in) {
    DeleteVolumeInfos();
    const std::uint32_t count = in.CheckCount(VInt32Read(in), HFSVolumeInfo().StoreSize());
    QXRequire(count <= std::numeric_limits<std::int16_t>::max(), "cannot get volume info",
              HFSVolumeNotFound);
    while (volumeInfos.size() < count)
        volumeInfos.push_back(HFSVolumeInfo::RestoreMounted(in));
}

} // namespace vandrel
