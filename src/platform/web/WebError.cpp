/*
 * Gives an error code its domain and its words for the log, and works out a code for a file that
 * could not be read by looking at the file afterwards.
 */
#include "platform/web/WebError.h"

#include <QFileInfo>

namespace vandrel {

QString WebError::domain() const {
    return code == Code::CannotShowContent ? "WebView" : "URLLoading";
}

QString WebError::description() const {
    switch (code) {
    case Code::CannotShowContent:
        return "content cannot be shown";
    case Code::TimedOut:
        return "timed out";
    case Code::UnsupportedURL:
        return "unsupported URL";
    case Code::HostNotFound:
        return "host not found";
    case Code::CannotConnectToHost:
        return "cannot connect to host";
    case Code::ConnectionLost:
        return "network connection lost";
    case Code::NameLookupFailed:
        return "name lookup failed";
    case Code::TooManyRedirects:
        return "too many redirects";
    case Code::ResourceUnavailable:
        return "resource unavailable";
    case Code::NotConnected:
        return "not connected to the Internet";
    case Code::RedirectToNowhere:
        return "redirect to a location that does not exist";
    case Code::BadServerResponse:
        return "bad server response";
    case Code::FileDoesNotExist:
        return "file does not exist";
    case Code::FileIsDirectory:
        return "file is a directory";
    case Code::NoPermissionToRead:
        return "no permission to read";
    // There is no default label, so that a compiler can warn when a new code has no words here.
    case Code::Unknown:
        break;
    }
    return "unknown error";
}

WebError::Code errorForUnreadableFile(const QString& path) {
    const QFileInfo file(path);
    // This test comes first because a missing file is not readable either. A symbolic link whose
    // target is gone counts as missing.
    if (!file.exists())
        return WebError::Code::FileDoesNotExist;
    if (!file.isReadable())
        return WebError::Code::NoPermissionToRead;
    // A directory gets here only when it is readable. For a readable file the cause stays unknown,
    // hence the general code.
    return file.isDir() ? WebError::Code::FileIsDirectory : WebError::Code::ResourceUnavailable;
}

} // namespace vandrel
