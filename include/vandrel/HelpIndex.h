#pragma once

#include <vandrel/Export.h>

#include <QString>

namespace vandrel {

/// What an index file, of either kind, says about the network copy of its book.
class VANDREL_EXPORT HelpIndex {
public:
    /// Reads the file at once. One that is missing, damaged or foreign names no network copy.
    explicit HelpIndex(QString path = {});

    const QString& path() const { return _path; }
    /// The URL under which the book's folder lies on the network; empty when it has no copy there.
    const QString& remoteRoot() const { return _remoteRoot; }
    bool networkFilesPreferred() const { return _networkFilesPreferred; }

    /// The setters do not read the file again.
    void setPath(const QString& path) { _path = path; }
    void setRemoteRoot(const QString& root) { _remoteRoot = root; }
    void setNetworkFilesPreferred(bool preferred) { _networkFilesPreferred = preferred; }

private:
    void _extractRemoteRootAndNetworkFilePreference();
    void _readArchive();
    void _readStorage();

    QString _path;
    QString _remoteRoot;
    bool _networkFilesPreferred = false;
};

} // namespace vandrel
