#pragma once

#include "toolkit/core/QXObject.h"

#include <optional>
#include <string_view>

namespace vandrel {

/// An anchor's name and URL, in strings that belong to someone else.
struct AnchorInfo {
    std::string_view key;
    std::string_view url;
};

/// The anchors met in a page: last in, first out.
class AnchorList : public QXObject {
public:
    /// The strings are not copied.
    void Put(std::string_view key, std::string_view url) { anchors.push_back({key, url}); }

    std::optional<AnchorInfo> Pop() {
        if (anchors.empty())
            return std::nullopt;
        const AnchorInfo newest = anchors.back();
        anchors.pop_back();
        return newest;
    }

    // The list never moves in memory, so these have nothing to do.
    void LockListInMemory() {}
    void UnlockListInMemory() {}

private:
    QXVector<AnchorInfo> anchors;
};

} // namespace vandrel
