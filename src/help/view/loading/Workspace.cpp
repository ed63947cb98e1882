#include "help/view/loading/Workspace.h"

#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURL.h"
#include "platform/desktop/Diagnostics.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <array>

namespace vandrel {

namespace {

/// Shell scripts and the like are kinds of the first.
constexpr std::array kProgramTypes{
    "application/x-executable",   "application/x-desktop",           "application/x-sharedlib",
    "application/x-java-archive", "application/x-ms-dos-executable", "application/x-msi",
};

bool isProgramType(const QMimeType& type) {
    return std::any_of(kProgramTypes.begin(), kProgramTypes.end(),
                       [&](const char* name) { return type.inherits(name); });
}

/// Desktops differ in whether they go by a file's name, its contents or its permissions.
bool isProgram(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QMimeDatabase types;
    return file.isExecutable() || isProgramType(types.mimeTypeForFile(file)) ||
           isProgramType(types.mimeTypeForFile(file.canonicalFilePath())) ||
           isProgramType(types.mimeTypeForFile(file, QMimeDatabase::MatchContent));
}

bool wouldBeRun(const QUrl& url) {
    // A viewer that is started on a help: URL takes it for its host's own.
    if (url.scheme() == "help")
        return helpURLOf(url).hasCommand(COMMAND_RUNSCRIPT);
    return url.scheme() == "javascript" || (url.isLocalFile() && isProgram(url.path()));
}

} // namespace

bool openInWorkspace(const QUrl& url, const Requester& requester) {
    if (url.isEmpty() || url.scheme() == "about")
        return false;
    if (requester.kind == Requester::Kind::Page) {
        systemLog("Not opening a URL that nobody clicked: " + url.toDisplayString());
        return false;
    }
    if (wouldBeRun(url)) {
        systemLog("Not opening a program: " + url.toDisplayString());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace vandrel
