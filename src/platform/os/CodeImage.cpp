#include "platform/os/CodeImage.h"

#include <dlfcn.h>

namespace vandrel::os {

std::optional<CodeImage> CodeImage::Load(const std::filesystem::path& file) {
    // A name without a slash would send the loader along the library search path.
    const std::filesystem::path located = "." / file;
    if (void* handle = dlopen(located.c_str(), RTLD_NOW | RTLD_LOCAL))
        return CodeImage(handle);
    return std::nullopt;
}

void* CodeImage::FindSymbol(const char* name) const {
    return dlsym(handle, name);
}

} // namespace vandrel::os
