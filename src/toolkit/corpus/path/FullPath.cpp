#include "toolkit/corpus/path/FullPath.h"

#include "platform/os/Catalog.h"
#include "platform/os/NameOrder.h"
#include "toolkit/corpus/OrRaise.h"
#include "toolkit/corpus/path/RelativePath.h"

namespace vandrel {
namespace {

os::Result<QXString> FullPathOf(const os::FileSpec& spec, std::string_view folderEnding) {
    const os::Result<os::CatalogEntry> item = os::LookUp(spec);
    if (!item)
        return item.Error();

    QXString path = ComponentOfName(spec.name);
    if (item->kind == os::CatalogEntry::Kind::Folder)
        path += folderEnding;
    for (os::FolderRef folder = spec.parent; folder.id != os::kRootParentID;) {
        const os::Result<os::FileSpec> above = os::SpecOfFolder(folder);
        if (!above)
            return above.Error();
        path.insert(0, 1, kPathSeparator).insert(0, ComponentOfName(above->name));
        folder = above->parent;
    }
    return path;
}

os::Result<os::FolderRef> RootOfVolumeNamed(std::string_view name) {
    for (const os::Volume& volume : os::MountedVolumes()) {
        if (os::CompareNames(volume.name, name) == 0)
            return os::FolderRef{volume.ref, os::kRootFolderID};
    }
    return os::FileError::NoSuchVolume;
}

} // namespace

os::Result<QXString> FSpGetFullPath(const os::FileSpec& spec) {
    return FullPathOf(spec, "");
}

os::Result<QXString> zFSpGetFullPath(const os::FileSpec& spec) {
    return FullPathOf(spec, ":");
}

os::Result<os::FileSpec> FSpLocationFromFullPath(std::string_view fullPath) {
    if (fullPath.ends_with(kPathSeparator))
        fullPath.remove_suffix(1);
    const Component volume = PathComponent(fullPath);
    const os::Result<os::FolderRef> root = RootOfVolumeNamed(NameOfComponent(volume.name));
    if (!root)
        return root.Error();
    return volume.rest ? ResolveRelativePath(*root, *volume.rest) : os::SpecOfFolder(*root);
}

os::FolderRef LocateCorpusRoot(std::string_view fullPath) {
    constexpr std::string_view kNoItem = "HFS error getting root dir ID";
    OrRaise(RootOfVolumeNamed(NameOfComponent(PathComponent(fullPath).name)),
            "HFS error getting volume ref number", HFSError);
    const os::FileSpec spec = OrRaise(FSpLocationFromFullPath(fullPath), kNoItem, HFSError);
    const os::CatalogEntry item = OrRaise(os::ResolveAlias(spec), kNoItem, HFSError);
    return {item.spec.parent.volume, item.folder.id};
}

} // namespace vandrel
