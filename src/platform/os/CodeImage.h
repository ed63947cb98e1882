#pragma once

#include <filesystem>
#include <optional>

namespace vandrel::os {

/// A shared object loaded at run time. It is never unloaded, so its addresses stay valid.
class CodeImage {
public:
    /// Nothing when the file is missing, is no shared object or needs a symbol that is not there.
    /// No search path is consulted.
    static std::optional<CodeImage> Load(const std::filesystem::path& file);

    /// The address of the exported symbol `name`, or null.
    void* FindSymbol(const char* name) const;

private:
    explicit CodeImage(void* handle) : handle(handle) {}

    void* handle;
};

} // namespace vandrel::os
