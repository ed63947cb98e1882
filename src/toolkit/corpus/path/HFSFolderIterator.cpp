/*
 * Walks a folder tree with a chain of iterators, one per open folder. A step goes to the innermost
 * one first; when it runs out, the enclosing iterator drops it and reads on in its own listing. An
 * accepted folder, or an alias replaced by its folder, gets a child whose files come next. The
 * path version remembers the entry name at its level and joins the names down the chain.
 */
#include "toolkit/corpus/path/HFSFolderIterator.h"

#include "toolkit/corpus/OrRaise.h"
#include "toolkit/corpus/path/RelativePath.h"

#include <algorithm>
#include <array>

namespace vandrel {

bool HFSFolderIterator::Increment() {
    while (true) {
        if (child && child->Increment())
            return true;
        // Must go before NextEntry(): while a child is set, GetPBRec() answers with the child's
        // entry, and HFSPathIterator::NextEntry() would take its name from there.
        child.reset();
        if (!NextEntry())
            return false;
        if (const os::Result<bool> valid = IsValid(); !valid || !*valid)
            continue;
        if (!IsFolder(pb) || !options.descend)
            return true;
        // Only enclosing folders count as a loop: an alias in A:B to A is passed over, but a
        // folder reached by two separate ways is walked twice.
        if (!IsFolderLoop(pb.folder))
            child = NewChildIterator(pb.folder, options);
    }
}

bool HFSFolderIterator::IsFolderLoop(os::FolderRef candidate) const {
    return os::IsSameFolder(folder, candidate) || (parent && parent->IsFolderLoop(candidate));
}

bool HFSFolderIterator::NextEntry() {
    if (!entries)
        entries = OrRaise(os::ListFolder(folder), "OS error getting catalog info");
    if (itemIndex >= entries->size())
        return false;
    pb = (*entries)[itemIndex++];
    return true;
}

std::unique_ptr<HFSFolderIterator>
HFSFolderIterator::NewChildIterator(os::FolderRef subfolder, WalkOptions childOptions) const {
    return std::make_unique<HFSFolderIterator>(subfolder, childOptions, this);
}

os::Result<bool> HFSFolderIterator::IsValid() {
    const bool alias = IsAlias(pb);
    const bool leadsToFolder = alias ? IsFolderAlias(pb) : IsFolder(pb);
    if ((alias && !options.followAliases) || (leadsToFolder && !options.descend))
        return false;

    // The check runs while `pb` is still the alias, so an override sees the alias and not its
    // target.
    const os::Result<bool> valid = leadsToFolder ? IsValidFolder(alias) : IsValidFile(alias);
    if (alias && valid && *valid) {
        if (const os::FileError error = InternalResolveAlias(); error != os::FileError::None)
            return error;
    }
    return valid;
}

os::FileError HFSFolderIterator::InternalResolveAlias() {
    os::Result<os::CatalogEntry> target = os::ResolveAlias(pb.spec);
    if (target)
        pb = std::move(*target);
    return target.Error();
}

bool HFSFolderIterator::IsAlias(const os::CatalogEntry& entry) const {
    return entry.kind == os::CatalogEntry::Kind::Alias;
}

bool HFSFolderIterator::IsFolder(const os::CatalogEntry& entry) const {
    return entry.kind == os::CatalogEntry::Kind::Folder;
}

bool HFSFolderIterator::IsFolderAlias(const os::CatalogEntry& entry) const {
    constexpr std::array<std::string_view, 18> kContainerTypes = {
        "adrp", "drop", "faam", "fact", "fadr", "faet", "faex", "famn", "fapf",
        "fapn", "fash", "fast", "fasy", "fdrp", "flpy", "hdsk", "srvr", "trsh"};
    // The binary search needs the table in ascending byte order; a type added out of place may not
    // be found.
    return std::binary_search(kContainerTypes.begin(), kContainerTypes.end(),
                              FourCharText(entry.fileType));
}

bool HFSPathIterator::GetPath(std::span<char> buffer) const {
    if (!buffer.empty())
        buffer.front() = '\0';
    // The room starts at the terminator, which the child's component overwrites. ":sub:page" needs
    // 10 bytes; with 9, ":sub" is left and the result is false.
    const std::span<char> room = WriteComponent(entryName, buffer);
    const auto* below = static_cast<const HFSPathIterator*>(GetChild());
    return !room.empty() && (!below || below->GetPath(room));
}

bool HFSPathIterator::NextEntry() {
    if (!HFSFolderIterator::NextEntry())
        return false;
    // Taken before IsValid() can replace the entry by an alias's target.
    entryName = GetPBRec().spec.name;
    return true;
}

std::unique_ptr<HFSFolderIterator>
HFSPathIterator::NewChildIterator(os::FolderRef subfolder, WalkOptions childOptions) const {
    return std::make_unique<HFSPathIterator>(subfolder, childOptions, this);
}

} // namespace vandrel
