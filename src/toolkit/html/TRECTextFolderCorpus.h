#pragma once

#include "toolkit/core/QXMutex.h"
#include "toolkit/corpus/hfs/VolumeTable.h"
#include "toolkit/html/AnchorList.h"
#include "toolkit/html/RelativePathCorpus.h"
#include "toolkit/html/TRECTextFolderDoc.h"

namespace vandrel {

class HTMLToken;

/// The corpus type of a help book's index.
inline constexpr FourCharCode kTextFolderCorpusType = FourChars("TRC1");

/// For programs that build indexes; the corpus does not consult it.
inline bool gAnchorIndexingEnabled = false;

/// A help book's folder, as the corpus of its index.
///
/// Its settings are a volume table and nothing else. The root is not among them, so an index
/// whose table is empty opens wherever the book is. Open() raises HFSVolumeNotFound when the table
/// names a volume that is not mounted.
///
/// It lists no documents: whoever builds an index cuts the pages into documents and adds them.
class TRECTextFolderCorpus : public RelativePathCorpus, public VolumeTable {
public:
    explicit TRECTextFolderCorpus(os::FolderRef root,
                                  FourCharCode corpusType = kTextFolderCorpusType)
        : RelativePathCorpus(root, corpusType) {}

    os::VolumeRef GetVolumeRefNum() const { return GetRoot().volume; }
    os::FolderID GetRootDirID() const { return GetRoot().id; }

    /// The path from the root to the folder of `file`, or nothing when it is not below the root.
    std::optional<QXString> GetMoreRelativePath(const os::FileSpec& file) const;

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    /// The document's ranges of the current page, whatever its own path. The corpus must outlive
    /// the text.
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;
    std::unique_ptr<QXDocIterator> GetDocIterator() override;

    // The current page. The texts of its documents share one open file.

    /// Makes `page` current. Its file stays open until `documents` texts have been made of it.
    void SetFileMembers(const os::CatalogEntry& page, std::uint32_t documents = 1);
    void CleanUpCorpusPerFile() { currentPage.name.clear(); }

    std::string_view GetCurrentFileName() const { return currentPage.name; }
    os::VolumeRef GetCurrentVRefNum() const { return currentPage.parent.volume; }
    os::FolderID GetCurrentDirID() const { return currentPage.parent.id; }

    /// How many of the page's documents have no text yet. It stops at 0.
    std::uint32_t GetDocCount() const { return docCount; }
    void DecrementDocCount();

    /// Gives up the page's open file, which closes with the last text that reads it.
    void FreeStream();

    // Where a builder would look at a page's tags. They find nothing.

    static constexpr int kDefaultIndexRules = 3;
    static std::optional<QXString> CheckForDescriptionMetaTag(const HTMLToken&, os::FileReader&) {
        return std::nullopt;
    }
    static void CheckForKeywordMetaTag(const HTMLToken&, os::FileReader&, ByteRange& /*keywords*/) {
    }
    static int CheckForIndexRules(const HTMLToken&, os::FileReader&) { return kDefaultIndexRules; }

protected:
    std::uint32_t InitialSize() override { return VolumeTableSize(); }
    void Initializing(QXOutputBlock& out) override { StoreVolumeTable(out); }
    void Opening(QXInputBlock& in) override { RestoreVolumeTable(in); }
    std::uint32_t UpdateSize() override { return VolumeTableSize(); }
    void Updating(QXOutputBlock& out) override { StoreVolumeTable(out); }

private:
    os::FileSpec currentPage;
    std::optional<os::FileReader> openFile;
    std::uint32_t docCount = 0;
    AnchorList anchorList;
    std::unique_ptr<QXMutex> mutex = QXNewMutex();
};

/// Lists nothing; nor do the steps by which a builder would cut a page into documents do anything.
class TRECFolderCorpusIterator : public CorpusDocIterator {
public:
    void ProcessArticle(os::FolderRef, ByteRange /*text*/, bool /*flag*/, std::string_view /*name*/,
                        ByteRange /*second*/) {}
    void ProcessFileForAnchors(os::FolderRef, ByteRange /*text*/) {}
    void BuildInfoListForFile() {}
};

} // namespace vandrel
