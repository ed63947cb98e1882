#pragma once

#include "help/library/registry/CacheController.h"
#include "support/Desktop.h"
#include "support/FixtureBook.h"

namespace vandrel::test {

/// A fresh installation inside the private home: empty help folders, the framework's resources, no
/// cache, no registration list, and no registry yet. One at a time; make it a fixture's first
/// member.
class Installation {
public:
    Installation();
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    /// `name` inside a folder. The last is searched for books only through registerFolder().
    static QString inSystemHelp(const QString& name = {});
    static QString inUserHelp(const QString& name = {});
    static QString inInternalHelp(const QString& name = {});
    static QString inCache(const QString& name = {});
    static QString elsewhere(const QString& name = {});

    /// Adds a book's folder to the user's registration list.
    static void registerFolder(const QString& folder);

    /// Finds the books as the Help Center does, waits until they are registered, and returns the
    /// Help Center page.
    static QByteArray enterBooks();

    /// Quits the registry, which saves it; its next use starts a new run.
    static void restart();
};

/// Sets when a file or folder was last changed.
void setModificationDate(const QString& path, const QDateTime& date);

} // namespace vandrel::test
