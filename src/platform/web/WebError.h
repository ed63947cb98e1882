#pragma once

#include <QString>
#include <QUrl>

namespace vandrel {

/// Why a resource could not be loaded or shown.
struct WebError {
    enum class Code {
        Unknown = -1,
        CannotShowContent = 100,
        TimedOut = -1001,
        UnsupportedURL = -1002,
        HostNotFound = -1003,
        CannotConnectToHost = -1004,
        ConnectionLost = -1005,
        NameLookupFailed = -1006,
        TooManyRedirects = -1007,
        /// Also: the URL cache had no answer to a cache-only request.
        ResourceUnavailable = -1008,
        NotConnected = -1009,
        RedirectToNowhere = -1010,
        BadServerResponse = -1011,
        FileDoesNotExist = -1100,
        FileIsDirectory = -1101,
        NoPermissionToRead = -1102,
    };

    Code code = Code::Unknown;
    QUrl failingURL;

    QString domain() const;
    /// The code in a few English words, for the log.
    QString description() const;
};

/// Why the file at `path` cannot be read, for a caller that has failed to read it.
WebError::Code errorForUnreadableFile(const QString& path);

} // namespace vandrel
