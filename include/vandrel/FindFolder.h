#pragma once

#include <vandrel/Export.h>

#include <QUrl>

#include <cstdint>

namespace vandrel {

/// The file URL of a special folder; empty when it does not exist and is not, or cannot be,
/// created.
///
/// `domain` is -32763 (the user's), -32766 (the system's) or -32761 (internal). `kind` is a
/// four-character code: 0xC4686C70 for a domain's help folder, "cach" and "pref" for the user's
/// caches and preferences, "devh" for the system's developer help.
VANDREL_EXPORT QUrl CreateNSURLFromFindFolderResult(std::int16_t domain, std::uint32_t kind,
                                                    bool create);

} // namespace vandrel
