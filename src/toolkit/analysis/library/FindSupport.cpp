#include "toolkit/analysis/library/FindSupport.h"

#include "platform/os/DataDirectory.h"

#include <system_error>

namespace vandrel {

namespace fs = std::filesystem;

namespace {

/// The folder's path. A failure to make it shows when it is looked up.
fs::path MakeFolder() {
    fs::path folder = FindSupportPath();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

os::Result<os::FileSpec> LocateFile(std::string_view name) {
    // Each pipeline looks for a list that is missing as a rule, so that answer has to be cheap.
    const fs::path file = MakeFolder() / name;
    if (std::error_code ignored; !fs::exists(file, ignored))
        return os::FileError::NotFound;
    return os::LocateItem(file);
}

} // namespace

fs::path FindSupportPath() {
    return os::DataDirectory() / "FindSupport";
}

os::Result<os::FolderRef> FindKQDFolder() {
    return os::LocateFolder(MakeFolder());
}

os::Result<os::FileSpec> GetKQDFile() {
    return LocateFile(kStopWordsFileName);
}

os::Result<os::FileSpec> FindPlugInTokenizer() {
    return LocateFile(kPlugInFileName);
}

} // namespace vandrel
