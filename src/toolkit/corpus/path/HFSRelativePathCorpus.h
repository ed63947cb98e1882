#pragma once

#include "toolkit/corpus/hfs/HFSCorpus.h"
#include "toolkit/corpus/path/HFSPathMan.h"
#include "toolkit/corpus/path/HFSRelativePathDoc.h"
#include "toolkit/corpus/path/RootedCorpus.h"

namespace vandrel {

using HFSRelativePathCorpusIterator = RootedCorpusIterator<HFSRelativePathDoc>;
using HFSRelativeDocText = HFSDocText;

/// Every file below one folder, named by its relative path and read as it is.
class HFSRelativePathCorpus : public RootedCorpus {
public:
    /// The root comes from Open().
    explicit HFSRelativePathCorpus(FourCharCode corpusType) : RootedCorpus(corpusType) {}
    HFSRelativePathCorpus(os::FolderRef root, FourCharCode corpusType)
        : RootedCorpus(root, corpusType) {}
    /// Raises what LocateCorpusRoot() raises.
    HFSRelativePathCorpus(std::string_view fullPath, FourCharCode corpusType);

    os::Result<os::FileSpec> GetDocSpec(const HFSRelativePathDoc& doc) {
        return pathMan.GetPathInfo(doc);
    }

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    /// Raises InvalidDocument when the path leads to no file, or would lead out of the root.
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;
    std::unique_ptr<QXDocIterator> GetDocIterator() override;

protected:
    void Opening(QXInputBlock& in) override;

private:
    HFSPathMan pathMan{GetRoot()};
};

} // namespace vandrel
