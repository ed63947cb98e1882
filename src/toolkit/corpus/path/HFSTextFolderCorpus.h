#pragma once

#include "toolkit/corpus/hfs/HFSCorpus.h"
#include "toolkit/corpus/hfs/TextFolder.h"
#include "toolkit/corpus/path/FullPath.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {

/// Narrows `Base`, a corpus of files with a volume table, to the text files below one folder. The
/// root is stored after the table. A constructor's last arguments are passed on to `Base`.
template <class Base>
class TextFolderCorpus : public Base, public TextFolder {
public:
    /// The root comes from Open().
    template <class... More>
    explicit TextFolderCorpus(FourCharCode corpusType, More... more)
        : TextFolderCorpus(os::FolderRef(), corpusType, more...) {}

    template <class... More>
    TextFolderCorpus(os::FolderRef root, FourCharCode corpusType, More... more)
        : Base(corpusType, more...), TextFolder(root) {}

    /// Raises what LocateCorpusRoot() raises.
    template <class... More>
    TextFolderCorpus(std::string_view fullPath, FourCharCode corpusType, More... more)
        : TextFolderCorpus(LocateCorpusRoot(fullPath), corpusType, more...) {}

    std::unique_ptr<QXDoc> GetProtoDoc() const override {
        return std::make_unique<HFSTextFolderDoc>();
    }

    /// Raises InvalidDocument when the document's file cannot be opened. Its folder may be one that
    /// this process has not met: it is looked for below the root.
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override {
        const auto& file = static_cast<const HFSDoc&>(doc);
        // When it is not there either, opening the file fails.
        static_cast<void>(os::FindFolderBelow(
            GetRoot(), {this->GetVRefNum(file.GetVolumeRefID()), file.GetDirID()}));
        return Base::GetDocText(doc);
    }

    std::unique_ptr<QXDocIterator> GetDocIterator() override {
        return GetDocIterator({}, HFSIteratorOptions().progressTicks);
    }

    std::unique_ptr<QXDocIterator> GetDocIterator(ProgressCallback progressFn,
                                                  std::uint32_t progressTicks) {
        return std::make_unique<HFSFolderCorpusIterator>(*this, *this, std::move(progressFn),
                                                         progressTicks);
    }

protected:
    std::uint32_t InitialSize() override {
        const VolumeRefID volume = EnterRootVolume();
        return Base::InitialSize() + RootSize(volume);
    }

    std::uint32_t UpdateSize() override {
        const VolumeRefID volume = EnterRootVolume();
        return Base::UpdateSize() + RootSize(volume);
    }

    void Initializing(QXOutputBlock& out) override {
        const VolumeRefID volume = EnterRootVolume();
        Base::Initializing(out);
        StoreRoot(volume, out);
    }

    void Updating(QXOutputBlock& out) override {
        const VolumeRefID volume = EnterRootVolume();
        Base::Updating(out);
        StoreRoot(volume, out);
    }

    void Opening(QXInputBlock& in) override {
        Base::Opening(in);
        const os::VolumeRef volume = this->GetVRefNum(static_cast<VolumeRefID>(VInt32Read(in)));
        SetRoot({volume, static_cast<os::FolderID>(VInt32Read(in))});
    }

private:
    /// May lengthen the table, so it comes before the table is measured or written.
    VolumeRefID EnterRootVolume() { return this->GetVRefID(GetVolumeRefNum()); }

    std::uint32_t RootSize(VolumeRefID volume) const {
        return VInt32Size(volume) + VInt32Size(GetRootDirID());
    }

    void StoreRoot(VolumeRefID volume, QXOutputBlock& out) const {
        VInt32Write(volume, out);
        VInt32Write(GetRootDirID(), out);
    }
};

/// The text files below a folder, read as they are.
using HFSTextFolderCorpus = TextFolderCorpus<HFSCorpus>;

} // namespace vandrel
