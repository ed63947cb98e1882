#pragma once

#include "toolkit/corpus/path/PathDoc.h"

namespace vandrel {

/// Finds the files of documents below one root. Documents mostly come folder by folder, so it
/// remembers the last folder that it found.
class HFSPathMan : public QXObject {
public:
    explicit HFSPathMan(os::FolderRef root) : root(root) {}

    /// Where the document's file is. In the remembered folder, the file is not looked for.
    os::Result<os::FileSpec> GetPathInfo(const PathDoc& doc);

private:
    os::FolderRef root;
    QXString cachedPath;
    std::optional<os::FolderRef> cachedFolder;
};

/// Holds a folder's path.
class HFSDirectoryInfo : public QXObject {
public:
    void SetPath(std::string_view newPath) { path = newPath; }
    QXString GetPath() const { return path; }

private:
    QXString path;
};

} // namespace vandrel
