/*
 * Works out paths as text and goes to the disk to resolve links, to check a file and to list a
 * folder. pathBelow() and fileInFolder() both standardize their paths first and then share one
 * prefix test.
 */
#include "help/library/util/BookPaths.h"

#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vandrel {
namespace {

std::optional<QString> pathBelowAsWritten(const QString& folder, const QString& path) {
    // The closing slash keeps "/a/bc" from passing as an item of "/a/b". It also makes the count
    // below right: "/a/b/" has three slashes, and section 3 onwards of "/a/b/c/d" is "c/d".
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    if (!composed(path).startsWith(composed(prefix)))
        return std::nullopt;
    // The two may differ in Unicode form, and so in length: count components, not characters.
    const QString rest = path.section('/', prefix.count('/'));
    return rest.isEmpty() ? std::nullopt : std::optional(rest);
}

} // namespace

QString parentFolder(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // A slash at the very start is kept, so "/a" gives "/".
    return slash < 0 ? QString() : path.first(std::max<qsizetype>(slash, 1));
}

QString lastComponent(const QString& path) {
    // Without a slash the index is -1, and the whole text is returned.
    return path.sliced(path.lastIndexOf('/') + 1);
}

std::optional<QString> pathBelow(const QString& folder, const QString& path) {
    if (folder.isEmpty() || path.isEmpty())
        return std::nullopt;
    const QString standardFolder = standardizedPath(folder);
    const QString standardPath = standardizedPath(path);
    if (auto rest = pathBelowAsWritten(standardFolder, standardPath))
        return rest;
    // Both sides are resolved, since a link may stand in either one.
    return pathBelowAsWritten(stringByResolvingAliasesAndSymlinks(standardFolder, true, false),
                              stringByResolvingAliasesAndSymlinks(standardPath, true, false));
}

QString fileInFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return {};
    const QString standardFolder = standardizedPath(folder);
    // The name is joined on before standardizing, so that a ".." in it takes effect: "../x" ends
    // up outside the folder and fails the test.
    const auto rest = pathBelowAsWritten(standardFolder, standardizedPath(folder + '/' + name));
    if (!rest)
        return {};
    const QString path = existingFormOfPath(standardFolder + '/' + *rest);
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList namesInFolder(const QString& folder) {
    if (folder.isEmpty())
        return {};
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Comparing UTF-8 gives the same order in every locale; QString's own comparison goes by
    // UTF-16 units, which sorts characters above U+FFFF differently.
    std::ranges::sort(names,
                      [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return names;
}

} // namespace vandrel
