/*
 * Collects candidate folders from the sub-folders of a directory and from registration lists,
 * looks for a title page in each, and hands that page to the subclass's hook. The hook makes the
 * entry and passes it to _addOrderedEntryToTOC(), which keeps the list sorted and free of
 * duplicates. Each directory and list that was found is remembered, so that update() can compare
 * its date with that of the last scan and build the entries anew from the same sources.
 */
#include "help/library/contents/TOCGenerator.h"

#include "help/library/contents/TitlePage.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"

#include <vandrel/FrameworkException.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

void remember(QStringList& known, const QString& path) {
    if (!known.contains(path))
        known.append(path);
}

/// Each list in a registration list holds entries, lists whose second element is a folder's URL.
QStringList registeredFolders(const QVariantMap& registrations) {
    QStringList folders;
    for (const QVariant& value : registrations) {
        for (const QVariant& entry : asList(value).value_or(QVariantList())) {
            const QVariant location = asList(entry).value_or(QVariantList()).value(1);
            const QString path = QUrl(asString(location).value_or(QString())).path();
            if (!path.isEmpty())
                folders.append(path);
        }
    }
    return folders;
}

/// Why the registration list cannot be read, or nothing when its folders were read.
std::optional<QString> readRegistrations(const QString& path, QStringList& folders) {
    QFile file(path);
    // Tested before the file is opened, since opening a named pipe could wait without end for a
    // writer.
    if (!QFileInfo(path).isFile())
        return QString("not a regular file");
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.readAll();
    // readAll() returns the bytes it got even when it fails midway, so the error has to be checked
    // before they are parsed as a whole list.
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    const ParsedPropertyList list = parsePropertyList(bytes);
    if (!list.value.isValid())
        return list.error;
    const std::optional<QVariantMap> registrations = asDictionary(list.value);
    if (!registrations)
        return QString("not a dictionary");
    // Reached only when the whole list was read. A valid but empty dictionary counts as a success
    // with no folders, and so does drop the books listed before.
    folders = registeredFolders(*registrations);
    return std::nullopt;
}

} // namespace

TOCGenerator::TOCGenerator(const QString& startingDirectory, const QString& propertyListFile) {
    addInitialEntries(startingDirectory, propertyListFile);
}

void TOCGenerator::addInitialEntries(const QString& startingDirectory,
                                     const QString& propertyListFile) {
    if (!propertyListFile.isEmpty())
        addAllEntriesInPropertyListFile(propertyListFile);
    if (!startingDirectory.isEmpty())
        addAllEntriesInDirectory(startingDirectory);
}

void TOCGenerator::addAllEntriesInDirectory(const QString& directory) {
    if (!QFileInfo(directory).isDir())
        return;
    // A directory that does not exist has returned above, so it is not watched by update().
    remember(_knownDirectories, directory);
    for (const QString& name : namesInFolder(directory))
        _checkAndAddEntryForPath(directory + '/' + name);
}

void TOCGenerator::addAllEntriesInPropertyListFile(const QString& path) {
    // A list that is gone adds nothing, unlike one that is there but unreadable, whose last known
    // folders are used.
    if (!QFileInfo::exists(path))
        return;
    QStringList folders;
    if (std::optional<QString> failure = readRegistrations(path, folders)) {
        // A writer killed as it wrote leaves a list cut short, which unregisters nothing. Each
        // state of the file is logged once.
        const QString line = "Could not read the registration list " + path + ": " +
                             (failure->endsWith('.') ? failure->chopped(1) : *failure) +
                             "; keeping the books that it listed before";
        const std::optional<QDateTime> date = modificationDate(path, Links::Follow);
        // exchange() stores the new message and date and returns the old pair, so the line is
        // logged again only when one of them differs. On a first failure the old pair is empty and
        // the line is logged.
        if (std::exchange(_loggedFailures[path], {line, date}) != std::pair(line, date))
            systemLog(line);
        folders = _lastReadRegistrations.value(path);
    } else {
        // Forgetting the failure after a good reading lets the same one be logged if it comes
        // back.
        _loggedFailures.remove(path);
        _lastReadRegistrations.insert(path, folders);
    }
    // Done after a failed reading too, so that update() notices when the file is written again.
    remember(_knownPlistFiles, path);
    for (const QString& folder : folders)
        _checkAndAddEntryForPath(existingFormOfPath(folder));
}

// A real reading is never overwritten. To help when the very first reading fails, this has to be
// called before addAllEntriesInPropertyListFile(), as HelpCenterUpkeep::findBooks() does.
void TOCGenerator::rememberRegistrations(const QString& path, const QStringList& folders) {
    if (!_lastReadRegistrations.contains(path))
        _lastReadRegistrations.insert(path, folders);
}

bool TOCGenerator::update(bool force) {
    const auto hasChanged = [this](const QString& path) {
        const std::optional<QDateTime> date = modificationDate(path, Links::Follow);
        // A path without a date does not count as changed. A folder's date moves when a name
        // directly in it is added, removed or renamed, not when a file deeper down is edited, so
        // an edit inside a book does not by itself cause a new scan.
        return date && *date > _lastUpdatedDate;
    };
    if (!force && std::ranges::none_of(_knownDirectories + _knownPlistFiles, hasChanged))
        return false;

    // Taken first, so that a change during the scan is seen by the next update.
    _lastUpdatedDate = QDateTime::currentDateTimeUtc();
    // The old entries have to go first: a book read anew would compare equal to its old entry and
    // be refused.
    _tocEntries.clear();
    // The loops walk copies, because the calls inside them can append to the member lists through
    // remember().
    for (const QString& directory : QStringList(_knownDirectories))
        addAllEntriesInDirectory(directory);
    for (const QString& path : QStringList(_knownPlistFiles))
        addAllEntriesInPropertyListFile(path);
    return true;
}

void TOCGenerator::_checkAndAddEntryForPath(const QString& candidate) {
    if (!QFileInfo(candidate).isDir())
        return;
    // A book reached through a link gets the path of its real folder, so files named relative to
    // its title page are looked up there.
    const QString folder = standardizedPath(stringByResolvingAliasesAndSymlinks(candidate));
    if (const std::optional<TitlePage> page = findTitlePage(folder))
        _addEntryBasedOnFile(page->bytes, page->path);
}

void TOCGenerator::_addEntryBasedOnFile(const QByteArray&, const QString&) {
    throw FrameworkException("IllegalFunctionCall",
                             "Subclasses must override TOCDataGenerator's addEntryBasedOnFile!");
}

bool TOCGenerator::_addOrderedEntryToTOC(std::unique_ptr<TOCEntry> entry) {
    // A binary search for the first entry that is not smaller than the new one. With A and C in
    // the list, B lands at index 1, before C; a second C also lands at index 1, compares equal and
    // is dropped. This works only on a list sorted by compare(), so one given to setTocEntries()
    // has to be in that order.
    const auto place = std::ranges::partition_point(
        _tocEntries, [&](const auto& existing) { return std::is_gt(entry->compare(*existing)); });
    if (place != _tocEntries.end() && std::is_eq(entry->compare(**place)))
        return false;
    _tocEntries.insert(place, std::move(entry));
    return true;
}

} // namespace vandrel
