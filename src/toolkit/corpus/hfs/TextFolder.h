#pragma once

#include "toolkit/corpus/QXDocIterator.h"
#include "toolkit/corpus/hfs/HFSIterator.h"
#include "toolkit/corpus/hfs/VolumeTable.h"

namespace vandrel {

/// The part of a text-folder corpus that says which files belong to it.
class TextFolder {
public:
    using FileCriteria = std::function<bool(const os::CatalogEntry& file)>;

    os::FolderRef GetRoot() const { return root; }
    os::VolumeRef GetVolumeRefNum() const { return root.volume; }
    os::FolderID GetRootDirID() const { return root.id; }

    /// Without criteria, the files of type "TEXT" belong.
    void SetCriteriaFunction(FileCriteria criteria) { fileCriteria = std::move(criteria); }
    const FileCriteria& GetCriteriaFunction() const { return fileCriteria; }

protected:
    explicit TextFolder(os::FolderRef root) : root(root) {}
    ~TextFolder() = default;

    void SetRoot(os::FolderRef newRoot) { root = newRoot; }

private:
    os::FolderRef root;
    FileCriteria fileCriteria;
};

/// Lists the files of a text folder as HFSTextFolderDocs, in the order of an HFSIterator. An alias
/// that leads to no file is never one of them, whatever the criteria.
class HFSFolderCorpusIterator : public QXDocIterator {
public:
    /// `folder` and `volumes` are the parts of the corpus.
    HFSFolderCorpusIterator(const TextFolder& folder, VolumeTable& volumes,
                            ProgressCallback progressFn, std::uint32_t progressTicks);

    std::unique_ptr<QXDoc> GetNextDoc() override;

private:
    const TextFolder& folder;
    VolumeTable& volumes;
    HFSIterator iterator;
};

} // namespace vandrel
