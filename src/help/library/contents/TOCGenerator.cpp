#include "help/library/contents/TOCGenerator.h"

#include "help/library/contents/TitlePage.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"

#include <vandrel/FrameworkException.h>

#include <QFileInfo>

#include <algorithm>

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
    remember(_knownDirectories, directory);
    for (const QString& name : namesInFolder(directory))
        _checkAndAddEntryForPath(directory + '/' + name);
}

void TOCGenerator::addAllEntriesInPropertyListFile(const QString& path) {
    const std::optional<QVariantMap> registrations = readPropertyListDictionary(path);
    if (!registrations)
        return;
    remember(_knownPlistFiles, path);
    for (const QString& folder : registeredFolders(*registrations))
        _checkAndAddEntryForPath(existingFormOfPath(folder));
}

bool TOCGenerator::update(bool force) {
    const auto hasChanged = [this](const QString& path) {
        const std::optional<QDateTime> date = modificationDate(path, Links::Follow);
        return date && *date > _lastUpdatedDate;
    };
    if (!force && std::ranges::none_of(_knownDirectories + _knownPlistFiles, hasChanged))
        return false;

    // Taken first, so that a change during the scan is seen by the next update.
    _lastUpdatedDate = QDateTime::currentDateTimeUtc();
    _tocEntries.clear();
    for (const QString& directory : QStringList(_knownDirectories))
        addAllEntriesInDirectory(directory);
    for (const QString& path : QStringList(_knownPlistFiles))
        addAllEntriesInPropertyListFile(path);
    return true;
}

void TOCGenerator::_checkAndAddEntryForPath(const QString& candidate) {
    if (!QFileInfo(candidate).isDir())
        return;
    const QString folder = standardizedPath(stringByResolvingAliasesAndSymlinks(candidate));
    if (const std::optional<TitlePage> page = findTitlePage(folder))
        _addEntryBasedOnFile(page->bytes, page->path);
}

void TOCGenerator::_addEntryBasedOnFile(const QByteArray&, const QString&) {
    throw FrameworkException("IllegalFunctionCall",
                             "Subclasses must override TOCDataGenerator's addEntryBasedOnFile!");
}

bool TOCGenerator::_addOrderedEntryToTOC(std::unique_ptr<TOCEntry> entry) {
    const auto place = std::ranges::partition_point(
        _tocEntries, [&](const auto& existing) { return std::is_gt(entry->compare(*existing)); });
    if (place != _tocEntries.end() && std::is_eq(entry->compare(**place)))
        return false;
    _tocEntries.insert(place, std::move(entry));
    return true;
}

} // namespace vandrel
