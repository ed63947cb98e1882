/*
 * Sets up and clears away a throwaway installation under the private home. The constructor wipes
 * what an earlier one left, copies the resources and makes the help folders, and the destructor
 * wipes again. The state is shared by the whole process: the environment variable, the shared
 * cache controller and fixed paths. That is why the folder functions are static and two
 * installations cannot live side by side.
 */
#include "support/Installation.h"

#include "help/library/contents/MainTOCGenerator.h"
#include "help/library/contents/TOCWriter.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/SpecialFolders.h"
#include "platform/os/DataDirectory.h"

#include <QDir>

#include <filesystem>

namespace vandrel::test {
namespace {

namespace fs = std::filesystem;

QString dataFolder() {
    return homePath() + "/share";
}

QString joined(const QString& folder, const QString& name) {
    return name.isEmpty() ? folder : folder + '/' + name;
}

// Runs before and after each installation, so it must cope with paths that do not exist;
// remove_all() simply removes nothing then.
void removeEverything() {
    CacheController::discardSharedCacheController();
    qunsetenv("VANDREL_DATA_DIR");
    for (const QString& path : {dataFolder(), Installation::inUserHelp(), Installation::inCache(),
                                Installation::elsewhere(), GetPathToUserHelpPlist()})
        fs::remove_all(path.toStdString());
}

} // namespace

Installation::Installation() {
    removeEverything();
    QDir().mkpath(dataFolder());
    // The source folder is asked for while VANDREL_DATA_DIR is unset, and the variable is pointed
    // at the copy only once that is complete.
    fs::copy(os::DataDirectory() / "Resources", dataFolder().toStdString() + "/Resources",
             fs::copy_options::recursive);
    qputenv("VANDREL_DATA_DIR", QFile::encodeName(dataFolder()));
    for (const QString& folder : {inSystemHelp(), inUserHelp(), inInternalHelp()})
        QDir().mkpath(folder);
}

Installation::~Installation() {
    removeEverything();
}

QString Installation::inSystemHelp(const QString& name) {
    return joined(specialFolderLocation(FolderDomain::System, FolderKind::Help), name);
}

QString Installation::inUserHelp(const QString& name) {
    return joined(specialFolderLocation(FolderDomain::User, FolderKind::Help), name);
}

QString Installation::inInternalHelp(const QString& name) {
    return joined(specialFolderLocation(FolderDomain::Internal, FolderKind::Help), name);
}

QString Installation::inCache(const QString& name) {
    const QString caches = specialFolderLocation(FolderDomain::User, FolderKind::Caches);
    return joined(joined(caches, kFrameworkBundleIdentifier), name);
}

QString Installation::elsewhere(const QString& name) {
    return joined(homePath() + "/elsewhere", name);
}

// Keeps the entries already listed, and starts from an empty list when none can be read. The
// folder is the key, so registering it twice leaves one entry.
void Installation::registerFolder(const QString& folder) {
    QVariantMap list = readPropertyListDictionary(GetPathToUserHelpPlist()).value_or(QVariantMap());
    const QVariant entry =
        QVariantList{"book", QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)};
    list.insert(folder, QVariantList{entry});
    writeFile(GetPathToUserHelpPlist(), serializePropertyList(list));
}

// The generator is given all four sources before the writer is made from it, and the page is
// generated only after the wait for the user's books.
QByteArray Installation::enterBooks() {
    const auto generator = std::make_shared<MainTOCGenerator>(inSystemHelp());
    generator->addAllEntriesInDirectory(inUserHelp());
    generator->addAllEntriesInDirectory(inInternalHelp());
    generator->addAllEntriesInPropertyListFile(GetPathToUserHelpPlist());
    TOCWriter writer(generator);
    registry().waitForUserBooks();
    return writer.generatedHTML();
}

// Unlike removeEverything(), this leaves the files and the environment variable alone, so the next
// run finds what this one saved.
void Installation::restart() {
    registry().applicationWillTerminate();
    CacheController::discardSharedCacheController();
}

// The file clock may count from another epoch than the system clock, hence the conversion. The
// date is kept to the millisecond.
void setModificationDate(const QString& path, const QDateTime& date) {
    const std::chrono::milliseconds sinceEpoch(date.toMSecsSinceEpoch());
    fs::last_write_time(path.toStdString(), std::chrono::file_clock::from_sys(
                                                std::chrono::system_clock::time_point(sinceEpoch)));
}

} // namespace vandrel::test
