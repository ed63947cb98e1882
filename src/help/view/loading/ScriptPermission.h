#pragma once

#include <QString>

namespace vandrel {

/// Which scripts a help: URL may run. The host's own calls may run those of any registered book, a
/// real click on that very link in a page of a registered book those of that book alone, and
/// nothing else any.
struct ScriptPermission {
    static ScriptPermission denied() { return {}; }
    static ScriptPermission anyBook() { return {true, {}}; }
    static ScriptPermission ofBook(const QString& folder) { return {!folder.isEmpty(), folder}; }

    bool isGranted = false;
    /// Empty for any registered book.
    QString bookFolder = {};
};

} // namespace vandrel
