#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QUrl>

#include "platform/web/WebRequest.h"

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

    struct FrameState {
        WebRequest request;
        QPoint scrollPosition;
    };

    QUrl _url;
    QString _title;
    QString _alternateTitle;
    /// What each frame showed when the entry was left, by the frame's path.
    QMap<QList<int>, FrameState> _frames;
};

} // namespace vandrel
