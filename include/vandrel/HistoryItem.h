#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace vandrel {

/// An entry of a back-forward list.
class HistoryItem {
public:
    explicit HistoryItem(const QUrl& url) : _url(url) {}

    const QUrl& url() const { return _url; }
    /// The URL's percent-encoded text.
    QString urlString() const { return QString::fromLatin1(_url.toEncoded()); }

    /// The main frame's title; null when it has none.
    const QString& title() const { return _title; }
    /// A title of the list owner's choosing; null until one is set.
    const QString& alternateTitle() const { return _alternateTitle; }
    void setAlternateTitle(const QString& title) { _alternateTitle = title; }

private:
    friend class SessionHistory;

    struct Frames;

    QUrl _url;
    QString _title;
    QString _alternateTitle;
    /// What the frames showed when the entry was left; null until then.
    std::shared_ptr<const Frames> _frames;
};

} // namespace vandrel
