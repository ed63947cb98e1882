#pragma once

#include "platform/os/FileReader.h"
#include "toolkit/corpus/QXCorpus.h"
#include "toolkit/corpus/hfs/HFSDoc.h"

namespace vandrel {

/// The bytes of a file, which stays open while the text lives. Raises InvalidDocument when the file
/// cannot be opened or read.
class HFSDocText : public QXDocText {
public:
    explicit HFSDocText(os::FileSpec file);

    os::VolumeRef GetTheVolumeRefNum() const { return spec.parent.volume; }
    os::FolderID GetTheDirID() const { return spec.parent.id; }
    std::string_view GetTheFileName() const { return spec.name; }

    std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) override;
    /// The copy opens the file again, and starts at its beginning.
    std::unique_ptr<QXDocText> DeepCopy() const override;

private:
    os::FileSpec spec;
    os::FileReader reader;
};

/// Files anywhere on the mounted volumes, as HFSDocs. Its settings are its volume table.
class HFSCorpus : public WithVolumeTable<QXCorpus> {
public:
    explicit HFSCorpus(FourCharCode corpusType) : WithVolumeTable(corpusType) {}

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;
};

} // namespace vandrel
