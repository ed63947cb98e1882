#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace vandrel {

/// The older form of handle on a help: URL. Such a URL is a command and has no content, so a
/// handle loads nothing, has no properties and takes no writes. Main thread only.
class HelpURLHandle {
public:
    static bool canInitWithURL(const QUrl& url);

    /// The one handle for the URL's text, which lives as long as the process; null for an empty
    /// URL.
    static HelpURLHandle* cachedHandleForURL(const QUrl& url);

    /// `cached` says whether the handle is the one kept for its URL, which nothing asks.
    HelpURLHandle(QUrl url, bool cached);

    const QUrl& url() const { return _url; }
    void setURL(const QUrl& url) { _url = url; }

    QVariant propertyForKey(const QString&) const { return {}; }
    QVariant propertyForKeyIfAvailable(const QString&) const { return {}; }
    bool writePropertyForKey(const QVariant&, const QString&) { return false; }
    bool writeData(const QByteArray&) { return false; }
    std::optional<QByteArray> loadInForeground() { return std::nullopt; }
    void beginLoadInBackground() {}
    void endLoadInBackground() {}

private:
    QUrl _url;
};

} // namespace vandrel
