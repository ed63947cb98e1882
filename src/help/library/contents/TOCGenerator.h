#pragma once

#include "help/library/model/TOCEntry.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vandrel {

/// Finds the folders that are books or chapters, and keeps a sorted list with one entry for each.
/// A subclass says what the entry of a title page is. Whatever cannot be read is passed over
/// without a message. Used on the main thread.
class TOCGenerator {
public:
    using Entries = std::vector<std::unique_ptr<TOCEntry>>;

    /// Reads the registration list and then scans the folder; either may be empty.
    explicit TOCGenerator(const QString& startingDirectory = {},
                          const QString& propertyListFile = {});
    virtual ~TOCGenerator() = default;
    TOCGenerator(const TOCGenerator&) = delete;
    TOCGenerator& operator=(const TOCGenerator&) = delete;

    /// Adds an entry for each sub-folder with a title page. Of two that compare the same, the one
    /// found first stays.
    void addAllEntriesInDirectory(const QString& directory);

    /// The same for each folder that a registration list names. A list that is there but cannot be
    /// read is logged, and the folders of its last reading stand for it.
    void addAllEntriesInPropertyListFile(const QString& path);
    /// The folders that the list named when it was last read, for a list not read yet.
    void rememberRegistrations(const QString& path, const QStringList& folders);

    /// Builds the list anew when forced, or when a known folder or list has changed since the last
    /// time. True when it did.
    bool update(bool force);

    const Entries& tocEntries() const { return _tocEntries; }
    void setTocEntries(Entries entries) { _tocEntries = std::move(entries); }

    /// The folders and lists read so far, in the order first seen.
    const QStringList& knownDirectories() const { return _knownDirectories; }
    void setKnownDirectories(QStringList paths) { _knownDirectories = std::move(paths); }
    const QStringList& knownPlistFiles() const { return _knownPlistFiles; }
    void setKnownPlistFiles(QStringList paths) { _knownPlistFiles = std::move(paths); }

    QDateTime lastUpdatedDate() const { return _lastUpdatedDate; }
    void setLastUpdatedDate(QDateTime date) { _lastUpdatedDate = std::move(date); }

protected:
    /// What the constructor does. A subclass calls it from its own, where its hook is in force.
    void addInitialEntries(const QString& startingDirectory, const QString& propertyListFile);

    /// Makes and adds the entry of a title page. Raises "IllegalFunctionCall" unless overridden.
    virtual void _addEntryBasedOnFile(const QByteArray& page, const QString& path);

    /// Puts the entry in its place. False when one that compares the same is there already.
    bool _addOrderedEntryToTOC(std::unique_ptr<TOCEntry> entry);

private:
    void _checkAndAddEntryForPath(const QString& candidate);

    Entries _tocEntries;
    QStringList _knownDirectories;
    QStringList _knownPlistFiles;
    QHash<QString, QStringList> _lastReadRegistrations;
    QHash<QString, std::pair<QString, std::optional<QDateTime>>> _loggedFailures;
    QDateTime _lastUpdatedDate = QDateTime::currentDateTimeUtc();
};

} // namespace vandrel
