#pragma once

#include "platform/os/Catalog.h"
#include "toolkit/core/QXObject.h"

#include <optional>
#include <span>

namespace vandrel {

/// What a walk does with subfolders and aliases. Where a flag is off, they are passed over.
struct WalkOptions {
    bool descend = true;
    bool followAliases = true;
};

/// Walks the files of a folder tree in catalog order; a subfolder's files come at the place of its
/// entry. An alias that leads nowhere, or into a folder that is being walked, is passed over.
class HFSFolderIterator : public QXObject {
public:
    /// `parent` is the iterator of the enclosing folder, and outlives this one.
    explicit HFSFolderIterator(os::FolderRef folder, WalkOptions options = {},
                               const HFSFolderIterator* parent = nullptr)
        : parent(parent), options(options), folder(folder) {}

    /// Makes the next file current; false when there is none left. Raises, with the platform's
    /// error number, when a folder cannot be read.
    virtual bool Increment();

    /// The current file; for an alias, its target.
    const os::CatalogEntry& GetPBRec() const { return child ? child->GetPBRec() : pb; }

    /// The position in this iterator's own folder: 1 at its first entry, 0 before it.
    std::uint32_t GetDirIndex() const { return itemIndex; }
    void SetDirIndex(std::uint32_t index) { itemIndex = index; }

    /// Whether this iterator or one that encloses it walks `candidate`.
    bool IsFolderLoop(os::FolderRef candidate) const;

protected:
    /// Reads the next entry of this iterator's own folder; false when there is none left.
    virtual bool NextEntry();
    virtual std::unique_ptr<HFSFolderIterator> NewChildIterator(os::FolderRef subfolder,
                                                                WalkOptions childOptions) const;

    /// Whether the current entry is walked. Replaces a valid alias by its target.
    virtual os::Result<bool> IsValid();
    virtual os::Result<bool> IsValidFolder(bool /*viaAlias*/) { return true; }
    virtual os::Result<bool> IsValidFile(bool /*viaAlias*/) { return true; }
    virtual os::FileError InternalResolveAlias();

    virtual bool IsAlias(const os::CatalogEntry& entry) const;
    virtual bool IsFolder(const os::CatalogEntry& entry) const;
    virtual bool IsFolderAlias(const os::CatalogEntry& entry) const;

    /// The iterator of the subfolder being walked, or null.
    const HFSFolderIterator* GetChild() const { return child.get(); }

private:
    os::CatalogEntry pb;
    std::unique_ptr<HFSFolderIterator> child;
    const HFSFolderIterator* parent;
    WalkOptions options;
    os::FolderRef folder;
    std::optional<std::vector<os::CatalogEntry>> entries; ///< Read at the first step.
    std::uint32_t itemIndex = 0;
};

/// Also knows the current file's relative path, in which a ":" of a name is written "/".
class HFSPathIterator : public HFSFolderIterator {
public:
    using HFSFolderIterator::HFSFolderIterator;

    /// Writes the path, as in ":sub:page", and a terminator; false when they do not fit. An alias
    /// appears under its own name.
    virtual bool GetPath(std::span<char> buffer) const;

protected:
    bool NextEntry() override;
    std::unique_ptr<HFSFolderIterator> NewChildIterator(os::FolderRef subfolder,
                                                        WalkOptions childOptions) const override;

private:
    QXString entryName;
};

} // namespace vandrel
