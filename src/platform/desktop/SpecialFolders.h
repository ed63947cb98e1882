#pragma once

#include <QString>

#include <cstdint>

namespace vandrel {

enum class FolderDomain : std::int16_t {
    System = -32766,
    User = -32763,
    Internal = -32761,
};

/// Four-character codes.
enum class FolderKind : std::uint32_t {
    Caches = 0x63616368,        // "cach", in the user domain
    DeveloperHelp = 0x64657668, // "devh", in the system domain
    Preferences = 0x70726566,   // "pref", in the user domain
    Help = 0xC4686C70,          // in all three
};

/// Where the folder belongs, whether or not it exists; empty when the domain has no such folder.
QString specialFolderLocation(FolderDomain domain, FolderKind kind);

/// The folder's path, or empty when it does not exist and is not, or cannot be, created.
QString findSpecialFolder(FolderDomain domain, FolderKind kind, bool create);

} // namespace vandrel
