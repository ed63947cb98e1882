/*
 * Splits, compares, checks, resolves and builds relative paths. The splitting functions return
 * views into the caller's text, so that text must outlive them. Resolving goes down from a root
 * one component at a time, turning "/" back into ":" before a name reaches the file system;
 * building climbs from the target and writes names on the way back.
 */
#include "toolkit/corpus/path/RelativePath.h"

#include "platform/os/Catalog.h"
#include "toolkit/corpus/path/FullPath.h"

#include <algorithm>
#include <cstring>

namespace vandrel {
namespace {

/// How many leading bytes cannot affect the order. Only ASCII is passed over, so that no character
/// is cut in two.
std::size_t CommonAsciiPrefix(std::string_view a, std::string_view b) {
    // An equal byte of 0x80 or more also ends the prefix, since it may belong to a character whose
    // later bytes differ.
    const auto sameAscii = [](char left, char right) {
        return left == right && static_cast<std::uint8_t>(left) < 0x80;
    };
    return std::mismatch(a.begin(), a.end(), b.begin(), b.end(), sameAscii).first - a.begin();
}

constexpr char kColonInComponent = '/';

template <class Text>
Text Replaced(std::string_view text, char from, char to) {
    Text replaced(text);
    std::replace(replaced.begin(), replaced.end(), from, to);
    return replaced;
}

template <class IsValid>
bool EachComponent(std::string_view path, IsValid isValid) {
    // ":sub:page" gives "", "sub" and "page". Empty components pass unchecked, so a leading or
    // doubled separator is accepted.
    for (Component next = PathComponent(path);; next = PathComponent(*next.rest)) {
        if (!next.name.empty() && !isValid(next.name))
            return false;
        if (!next.rest)
            return true;
    }
}

} // namespace

std::string NameOfComponent(std::string_view component) {
    return Replaced<std::string>(component, kColonInComponent, kPathSeparator);
}

QXString ComponentOfName(std::string_view name) {
    return Replaced<QXString>(name, kPathSeparator, kColonInComponent);
}

Component PathComponent(std::string_view path) {
    const std::size_t separator = path.find(kPathSeparator);
    if (separator == std::string_view::npos)
        return {path, std::nullopt};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

FolderAndName ParseFullPath(std::string_view path) {
    const std::size_t separator = path.rfind(kPathSeparator);
    if (separator == std::string_view::npos)
        return {{}, path};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

int ComparePaths(std::string_view a, std::string_view b, os::Diacritics diacritics) {
    while (true) {
        // The prefix may end inside a name: for ":sub:page" and ":sub:pale" it is 7 bytes, which
        // leaves "ge" and "le" to compare.
        const std::size_t common = CommonAsciiPrefix(a, b);
        const Component left = PathComponent(a.substr(common));
        const Component right = PathComponent(b.substr(common));
        if (const int order = os::CompareNames(left.name, right.name, diacritics); order != 0)
            return order;
        // ":sub" against ":sub:page" has nothing left on one side and a rest on the other: 0 - 1
        // puts the shorter path first. Two paths that end together give 0.
        if (!left.rest || !right.rest)
            return static_cast<int>(left.rest.has_value()) -
                   static_cast<int>(right.rest.has_value());
        a = *left.rest;
        b = *right.rest;
    }
}

bool HasValidNames(std::string_view path) {
    return EachComponent(path,
                         [](std::string_view component) { return os::IsValidName(component); });
}

bool HasValidHFSNames(std::string_view path) {
    return EachComponent(path, [](std::string_view component) {
        // Converted first, so that the check sees the name that the file system will be asked for.
        return os::IsValidName(NameOfComponent(component));
    });
}

os::Result<os::FolderRef> ResolveDir(os::FolderRef parent, std::string_view component) {
    const os::Result<os::CatalogEntry> target =
        os::ResolveAlias({parent, NameOfComponent(component)});
    if (!target)
        return target.Error();
    if (target->kind != os::CatalogEntry::Kind::Folder)
        return os::FileError::NoSuchFolder;
    return target->folder;
}

os::Result<os::FileSpec> ResolveRelativePath(os::FolderRef root, std::string_view path) {
    os::FolderRef folder = root;
    Component next = PathComponent(path);
    // The loop stops at the last component, which need not be a folder. For ":sub:a/b" it skips
    // the empty name and enters "sub"; "a:b" is then looked up there.
    for (; next.rest; next = PathComponent(*next.rest)) {
        if (next.name.empty())
            continue;
        const os::Result<os::FolderRef> below = ResolveDir(folder, next.name);
        if (!below)
            return below.Error();
        folder = *below;
    }
    const os::Result<os::CatalogEntry> item = os::LookUp({folder, NameOfComponent(next.name)});
    if (!item)
        return item.Error();
    return item->spec;
}

os::Result<bool> PathFrom(const os::FileSpec& root, const os::FileSpec& target,
                          std::span<char> buffer, Climb climb) {
    if (buffer.empty())
        return false;
    buffer.front() = '\0';
    if (EqualSpec(root, target))
        return true;

    const os::Result<os::FileSpec> parent = os::SpecOfFolder(target.parent);
    if (!parent)
        return parent.Error();
    // Here the parent is the volume's root folder. It is refused before it is compared with
    // `root`, so a walk from that folder needs ToVolumeRoot.
    if (climb == Climb::BelowVolumeRoot && parent->parent.id == os::kRootParentID)
        return os::FileError::NoSuchFolder;

    // Recursing before writing puts the upper names first: from "sub" to "page" in its folder "a",
    // the buffer holds "", ":a", then ":a:page".
    const os::Result<bool> found = PathFrom(root, *parent, buffer, climb);
    // Once a name did not fit, the lower ones must not be added, or a short one could follow a
    // gap.
    if (!found || !*found)
        return found;
    return !WriteComponent(target.name, buffer.subspan(std::strlen(buffer.data()))).empty();
}

std::span<char> WriteComponent(std::string_view name, std::span<char> room) {
    const std::size_t length = 1 + name.size();
    // `length` leaves out the terminator, so equality is already too long: "page" needs 6 bytes.
    // Success therefore returns at least one byte, and an empty span can only mean failure.
    if (length >= room.size())
        return {};
    room.front() = kPathSeparator;
    const QXString component = ComponentOfName(name);
    component.copy(&room[1], component.size());
    room[length] = '\0';
    return room.subspan(length);
}

} // namespace vandrel
