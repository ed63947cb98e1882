#pragma once

#include "platform/os/FileReader.h"
#include "toolkit/corpus/path/RootedCorpus.h"
#include "toolkit/html/RelativePathDoc.h"

namespace vandrel {

// A book's folder is walked like any other.
using FolderIterator = HFSFolderIterator;
using PathIterator = HFSPathIterator;
using RelativePathCorpusIterator = RootedCorpusIterator<RelativePathDoc>;

/// The bytes of a file. Its failures carry the platform's error number as their code.
class RelativePathDocText : public QXDocText {
public:
    explicit RelativePathDocText(os::FileSpec spec);

    std::uint32_t GetNextBuffer(std::span<std::uint8_t> buffer) override;
    /// The copy opens the file again, and starts at its beginning.
    std::unique_ptr<QXDocText> DeepCopy() const override;

private:
    os::FileSpec spec;
    os::FileReader file;
};

/// Every file below one folder, as RelativePathDocs. Its failures carry the platform's error number
/// as their code.
class RelativePathCorpus : public RootedCorpus {
public:
    RelativePathCorpus(os::FolderRef root, FourCharCode corpusType)
        : RootedCorpus(root, corpusType) {}

    /// The root folder's own name and parent.
    os::FileSpec GetRootSpec() const;

    static os::Result<os::FolderRef> ResolveDir(os::FolderRef parent, std::string_view name) {
        return vandrel::ResolveDir(parent, name);
    }

    /// The document's file. Raises when its path leads to nothing, or would lead out of the root.
    os::FileSpec GetDocSpec(const RelativePathDoc& doc) const;

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;
    std::unique_ptr<QXDocIterator> GetDocIterator() override;
};

} // namespace vandrel
