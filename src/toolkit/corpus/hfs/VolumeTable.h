#pragma once

#include "toolkit/corpus/hfs/HFSVolumeInfo.h"

namespace vandrel {

/// A volume's position in a corpus's table, which documents store in place of the volume.
using VolumeRefID = std::uint16_t;

/// The part of a corpus that remembers the volumes of its documents.
class VolumeTable {
public:
    /// Enters the volume when it is new. Raises HFSVolumeNotFound when it is not mounted.
    VolumeRefID GetVRefID(os::VolumeRef volume);
    /// Raises QXAssertionFailure when the table has no such position.
    os::VolumeRef GetVRefNum(VolumeRefID id) const;

    std::uint32_t GetVolumeCount() const { return static_cast<std::uint32_t>(volumeInfos.size()); }
    /// Drops the records from position `count` on.
    void SetVolumeCount(std::uint32_t count);
    void SetVolumeInfos(QXVector<HFSVolumeInfo> infos) { volumeInfos = std::move(infos); }
    void DeleteVolumeInfos() { volumeInfos.clear(); }

protected:
    ~VolumeTable() = default;

    std::uint32_t VolumeTableSize() const;
    void StoreVolumeTable(QXOutputBlock& out) const;
    /// Raises HFSVolumeNotFound at the first record that matches no mounted volume, and then holds
    /// the records before it.
    void RestoreVolumeTable(QXInputBlock& in);

private:
    QXVector<HFSVolumeInfo> volumeInfos;
};

/// Adds a volume table to the corpus class `Base`, and stores it after that class's settings.
template <class Base>
class WithVolumeTable : public Base, public VolumeTable {
public:
    using Base::Base;

protected:
    std::uint32_t InitialSize() override { return Base::InitialSize() + VolumeTableSize(); }
    std::uint32_t UpdateSize() override { return Base::UpdateSize() + VolumeTableSize(); }

    void Initializing(QXOutputBlock& out) override {
        Base::Initializing(out);
        StoreVolumeTable(out);
    }

    void Updating(QXOutputBlock& out) override {
        Base::Updating(out);
        StoreVolumeTable(out);
    }

    void Opening(QXInputBlock& in) override {
        Base::Opening(in);
        RestoreVolumeTable(in);
    }
};

} // namespace vandrel
