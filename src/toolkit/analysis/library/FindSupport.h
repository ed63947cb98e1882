#pragma once

#include "platform/os/FileSpec.h"

#include <filesystem>
#include <string_view>

namespace vandrel {

// The find-support folder, which may hold a tokenizer plug-in and a stop-word list.

inline constexpr std::string_view kPlugInFileName = "JapaneseTokenizer";
inline constexpr std::string_view kStopWordsFileName = "Western European Stopwords";

/// Where the folder is, or would be.
std::filesystem::path FindSupportPath();

/// The folder, which is made when it is missing.
os::Result<os::FolderRef> FindKQDFolder();

/// The stop-word list and the plug-in; an error when they are not there. Both make the folder.
os::Result<os::FileSpec> GetKQDFile();
os::Result<os::FileSpec> FindPlugInTokenizer();

} // namespace vandrel
