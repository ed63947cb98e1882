#pragma once

#include <QString>

#include <string_view>

// The names that the writers and the readers of index files share.

namespace vandrel {

inline constexpr QLatin1StringView HELPINDEX_SUFFIX{".helpindex"};
inline constexpr QLatin1StringView IDX_SUFFIX{" idx"};

/// The named blocks of an idx file. The first two make a storage a help index.
inline constexpr std::string_view kHelpIndexRootBlock = "QXDefaultHelpIndex";
inline constexpr std::string_view kIndexPropertiesBlock = "IndexProperties";
inline constexpr std::string_view kRemoteRootBlock = "RemoteRoot";
inline constexpr std::string_view kPreferNetworkFilesBlock = "PreferNetworkFiles";

/// The keys of the archive in a ".helpindex" file.
inline constexpr QLatin1StringView DWI_INDEX_DATA{"DWI_INDEX_DATA"};
inline constexpr QLatin1StringView DWI_ANCHOR_DATA{"DWI_ANCHOR_DATA"};
inline constexpr QLatin1StringView DWI_USE_REMOTE_ROOT{"DWI_USE_REMOTE_ROOT"};
inline constexpr QLatin1StringView DWI_REMOTE_ROOT{"DWI_REMOTE_ROOT"};
inline constexpr QLatin1StringView DWI_PREFER_NETWORK_FILES{"DWI_PREFER_NETWORK_FILES"};

/// A remote root that stands for none in a ".helpindex" file.
inline constexpr QLatin1StringView kPlaceholderRemoteRoot{"http://www.example.com/"};

} // namespace vandrel
