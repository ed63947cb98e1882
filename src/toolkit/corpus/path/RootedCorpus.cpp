/*
 * Keeps a corpus's root as folder id, volume and full path. The id and volume are stored after the
 * base corpus's own data; the path is not, and is worked out from them on opening.
 */
#include "toolkit/corpus/path/RootedCorpus.h"

#include "toolkit/corpus/OrRaise.h"
#include "toolkit/corpus/path/FullPath.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {

RootedCorpus::RootedCorpus(os::FolderRef root, FourCharCode corpusType)
    : RootedCorpus(root, {}, corpusType) {
    // Raises when the folder's path cannot be found. The constructor below takes the caller's path
    // unchecked.
    rootPath = CreateRootPath(root);
}

RootedCorpus::RootedCorpus(os::FolderRef root, std::string_view rootPath, FourCharCode corpusType)
    : QXCorpus(corpusType), rootDirID(root.id), volume(root.volume), rootPath(rootPath) {}

QXString RootedCorpus::CreateRootPath(os::FolderRef folder) {
    const os::FileSpec spec =
        OrRaise(os::SpecOfFolder(folder), "CreateRootPath() got an error from FSMakeFSSpec()");
    return OrRaise(FSpGetFullPath(spec), "CreateRootPath() got an error from FSpGetFullPath()");
}

void RootedCorpus::Initializing(QXOutputBlock& out) {
    QXCorpus::Initializing(out);
    StoreRoot(out);
}

void RootedCorpus::Updating(QXOutputBlock& out) {
    QXCorpus::Updating(out);
    StoreRoot(out);
}

void RootedCorpus::Opening(QXInputBlock& in) {
    QXCorpus::Opening(in);
    // Reads in the order in which StoreRoot() writes; the path comes last because it needs both
    // values.
    rootDirID = static_cast<os::FolderID>(VInt32Read(in));
    volume = HFSVolumeInfo::RestoreMounted(in);
    rootPath = CreateRootPath(GetRoot());
}

std::uint32_t RootedCorpus::RootSize() const {
    // Has to cover exactly what StoreRoot() writes, so the two change together.
    return VInt32Size(rootDirID) + volume.StoreSize();
}

void RootedCorpus::StoreRoot(QXOutputBlock& out) const {
    VInt32Write(rootDirID, out);
    volume.Store(out);
}

} // namespace vandrel
