#pragma once

#include "platform/os/FileSpec.h"
#include "toolkit/corpus/QXDoc.h"
#include "toolkit/corpus/hfs/VolumeTable.h"

#include <compare>

namespace vandrel {

/// A file, named by its volume's position in the corpus's table, its folder's id and its name,
/// and ordered by these three. Names that differ only in case come in the order of their bytes, as
/// the files that they name are two.
class HFSDoc : public QXDoc {
public:
    HFSDoc() = default;
    /// Enters the file's volume in the corpus's table. Raises InvalidDocument, as Restore() does,
    /// for a name that no file can have.
    HFSDoc(VolumeTable& corpus, const os::FileSpec& file);

    VolumeRefID GetVolumeRefID() const { return volumeRefID; }
    os::FolderID GetDirID() const { return dirID; }
    std::string_view GetFileName() const { return fileName; }

    /// The file, given the mounted volume that GetVolumeRefID() stands for.
    os::FileSpec GetSpec(os::VolumeRef volume) const;

    QXString GetName() const override { return fileName; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

    /// The order behind LessThan() and Equal(), where names differ only in case, or in accents, or
    /// not at all. `other` is of this document's class.
    virtual std::weak_ordering Compare(const HFSDoc& other) const;

private:
    void SetFileName(std::string_view name);

    VolumeRefID volumeRefID = 0;
    os::FolderID dirID = 0;
    QXString fileName;
};

/// A file as it was at one time: of two with one name, the older comes first.
class HFSTextFolderDoc : public HFSDoc {
public:
    HFSTextFolderDoc() = default;
    HFSTextFolderDoc(VolumeTable& corpus, const os::FileSpec& file, std::uint32_t modDate)
        : HFSDoc(corpus, file), modDate(modDate) {}

    std::uint32_t GetModDate() const { return modDate; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;
    std::weak_ordering Compare(const HFSDoc& other) const override;

private:
    std::uint32_t modDate = 0;
};

} // namespace vandrel
