/*
 * Turns a document's path into a file spec, resolving folders again only when the folder path
 * differs from the last one found.
 */
#include "toolkit/corpus/path/HFSPathMan.h"

namespace vandrel {

os::Result<os::FileSpec> HFSPathMan::GetPathInfo(const PathDoc& doc) {
    if (cachedFolder && doc.GetRelativePath() == cachedPath)
        return os::FileSpec{*cachedFolder, NameOfComponent(doc.GetFileName())};

    // A failed lookup thus leaves no folder remembered under the old path.
    cachedFolder.reset();
    os::Result<os::FileSpec> spec = ResolveRelativePath(root, doc.FullRelativePath());
    if (spec) {
        cachedPath = doc.GetRelativePath();
        cachedFolder = spec->parent;
    }
    return spec;
}

} // namespace vandrel
