#include "help/library/util/LumendexNSStringFileUtilities.h"

#include "help/library/util/LumendexFileManagerAdditions.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "platform/os/Mutex.h"

#include <QDir>
#include <QFileInfo>

namespace vandrel {
namespace {

struct Memo {
    os::Mutex mutex;
    ResolvedPaths paths GUARDED_BY(mutex);
};

Memo& memo() {
    // Never destroyed: the registry's thread may still be at work when the process ends.
    static auto* const instance = new Memo;
    return *instance;
}

/// What is built holds no links at any step, so that a ".." can simply take its last name off.
QString resolveLinks(const QString& path) {
    QString built = path.startsWith('/') ? "/" : "";
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        built = standardizedPath(built.isEmpty() ? name : built + '/' + name);
        if (const QString target = pathOfResolvedAliasAtPath(built); !target.isEmpty())
            built = target;
    }
    return built;
}

/// Both paths are standardized, so a ".." is left only at the start of a relative one.
bool beginsWithFolder(const QString& path, const QString& folder) {
    return path.startsWith(folder + '/') && !path.startsWith(folder + "/../") &&
           path != folder + "/..";
}

} // namespace

QString stringByResolvingAliasesAndSymlinks(const QString& path, bool aliases, bool symlinks) {
    const ResolvedPaths::key_type key{path, aliases, symlinks};
    Memo& memo = vandrel::memo();
    const os::MutexLock lock(memo.mutex);
    auto entry = memo.paths.find(key);
    if (entry == memo.paths.end())
        entry = memo.paths.insert(key, aliases || symlinks ? resolveLinks(path) : path);
    return *entry;
}

ResolvedPaths resolvedPaths() {
    Memo& memo = vandrel::memo();
    const os::MutexLock lock(memo.mutex);
    return memo.paths;
}

bool isDescendentOfPath(const QString& path, const QString& folder) {
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString inner = standardizedPath(path);
    const QString outer = standardizedPath(folder);
    return beginsWithFolder(inner, outer) ||
           beginsWithFolder(stringByResolvingAliasesAndSymlinks(inner, true, false),
                            stringByResolvingAliasesAndSymlinks(outer, true, false));
}

QString standardizedPath(const QString& path) {
    QString clean = QDir::cleanPath(path);
    // The root is its own parent, which cleanPath() does not know.
    while (clean.startsWith(u"/../"))
        clean.remove(0, 3);
    return clean == u"/.." ? "/" : clean;
}

QString existingFormOfPath(const QString& path) {
    for (const QString& form : {path, composed(path), decomposed(path)}) {
        if (QFileInfo::exists(form))
            return form;
    }
    return path;
}

} // namespace vandrel
