#pragma once

#include "toolkit/core/QXException.h"
#include "toolkit/corpus/QXCorpus.h"
#include "toolkit/corpus/hfs/HFSVolumeInfo.h"
#include "toolkit/corpus/path/HFSFolderIterator.h"

#include <array>

namespace vandrel {

/// A corpus of the files below one root folder. Its settings are the root's folder id and volume
/// record; Open() raises when they lead to no folder.
class RootedCorpus : public QXCorpus {
public:
    os::FolderRef GetRoot() const { return {volume.GetVolumeRefNum(), rootDirID}; }

    /// The root's full path, volume name first.
    std::string_view GetRootPath() const { return rootPath; }
    void SetRootPath(std::string_view path) { rootPath = path; }

    /// The full path of `folder`. Raises with the platform's error number when it has none.
    static QXString CreateRootPath(os::FolderRef folder);

protected:
    /// The root comes from Open().
    explicit RootedCorpus(FourCharCode corpusType) : QXCorpus(corpusType) {}
    RootedCorpus(os::FolderRef root, FourCharCode corpusType);
    RootedCorpus(os::FolderRef root, std::string_view rootPath, FourCharCode corpusType);

    std::uint32_t InitialSize() override { return QXCorpus::InitialSize() + RootSize(); }
    void Initializing(QXOutputBlock& out) override;
    void Opening(QXInputBlock& in) override;
    std::uint32_t UpdateSize() override { return QXCorpus::UpdateSize() + RootSize(); }
    void Updating(QXOutputBlock& out) override;

private:
    std::uint32_t RootSize() const;
    void StoreRoot(QXOutputBlock& out) const;

    os::FolderID rootDirID = 0;
    HFSVolumeInfo volume;
    QXString rootPath;
};

/// Lists every file below a root, through folders and aliases, as a `Doc` made of its relative path
/// and date. Raises for a path of 512 bytes or more.
template <class Doc>
class RootedCorpusIterator : public QXDocIterator {
public:
    explicit RootedCorpusIterator(os::FolderRef root) : root(root) {}

    std::unique_ptr<QXDoc> GetNextDoc() override {
        if (!pathIterator)
            pathIterator = GetPathIterator();
        QXRequire(pathIterator, "GetPathIterator() returned NULL!", 0);
        if (!pathIterator->Increment())
            return nullptr;
        std::array<char, 512> path{};
        QXRequire(pathIterator->GetPath(path), "Relative path exceeded 512 characters!", 0);
        return std::make_unique<Doc>(path.data(), pathIterator->GetPBRec().modDate);
    }

protected:
    virtual std::unique_ptr<HFSPathIterator> GetPathIterator() {
        return std::make_unique<HFSPathIterator>(root);
    }

private:
    os::FolderRef root;
    std::unique_ptr<HFSPathIterator> pathIterator;
};

} // namespace vandrel
