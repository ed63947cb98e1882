#include "platform/os/DataDirectory.h"

#include <cstdlib>

#include <dlfcn.h>
#include <link.h>

namespace vandrel::os {

namespace fs = std::filesystem;

namespace {

/// The shared library or program that holds this function.
fs::path OwnImage() {
    Dl_info info;
    link_map* image = nullptr;
    dladdr1(reinterpret_cast<void*>(&OwnImage), &info, reinterpret_cast<void**>(&image),
            RTLD_DL_LINKMAP);
    const bool isLibrary = image && image->l_name[0] != '\0';
    std::error_code ignored;
    return fs::canonical(isLibrary ? image->l_name : "/proc/self/exe", ignored);
}

fs::path InstalledDataDirectory() {
    // The image lies in bin/, in lib/, or one level further down in lib/<architecture>/.
    const fs::path prefix = OwnImage().parent_path().parent_path();
    fs::path nearer = prefix / "share/vandrel";
    fs::path further = prefix.parent_path() / "share/vandrel";
    std::error_code ignored;
    return !fs::exists(nearer, ignored) && fs::exists(further, ignored) ? further : nearer;
}

} // namespace

fs::path DataDirectory() {
    if (const char* chosen = std::getenv("VANDREL_DATA_DIR"); chosen && *chosen)
        return fs::absolute(chosen);
    static const fs::path installed = InstalledDataDirectory();
    return installed;
}

} // namespace vandrel::os
