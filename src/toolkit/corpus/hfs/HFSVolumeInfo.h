#pragma once

#include "platform/os/Volumes.h"
#include "toolkit/storage/QXStorable.h"

#include <string_view>

namespace vandrel {

/// The lasting identity of a volume: its name and creation date. The reference number holds only
/// while the volume stays mounted, so it is never stored; Restore() finds it anew.
class HFSVolumeInfo : public QXStorable {
public:
    /// The prototype.
    HFSVolumeInfo() = default;
    /// Raises HFSVolumeNotFound when no such volume is mounted.
    explicit HFSVolumeInfo(os::VolumeRef volume);
    HFSVolumeInfo(os::VolumeRef volume, std::string_view name, std::uint32_t creationDate);

    os::VolumeRef GetVolumeRefNum() const { return volumeRefNum; }

    /// The mounted volume with that date; among several, the one with that name. 0 for none.
    static os::VolumeRef FindVRefNum(std::string_view name, std::uint32_t creationDate);

    /// Restore(), raising HFSVolumeNotFound where that gives null.
    static HFSVolumeInfo RestoreMounted(QXInputBlock& in);

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    /// Null when no mounted volume matches; the record is consumed either way.
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

private:
    os::VolumeRef volumeRefNum = 0;
    QXString volumeName;
    std::uint32_t creationDate = 0;
};

/// Whether two dates could be one moment, seen from two time zones.
bool EqualModTimeZone(std::uint32_t a, std::uint32_t b);

/// False for a volume that is not mounted.
bool IsVolumeRemote(os::VolumeRef volume);

} // namespace vandrel
