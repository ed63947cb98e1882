#pragma once

#include <QString>
#include <QUrl>

#include <compare>

namespace vandrel {

/// One entry of a table of contents: a title, the page it was read from and the URL it leads to.
class TOCEntry {
public:
    TOCEntry() = default;
    /// An entry whose path is that of `url`.
    TOCEntry(QString title, const QUrl& url);
    TOCEntry(QString title, QUrl url, QString path);
    virtual ~TOCEntry() = default;
    TOCEntry(const TOCEntry&) = default;
    TOCEntry(TOCEntry&&) = default;
    TOCEntry& operator=(const TOCEntry&) = default;
    TOCEntry& operator=(TOCEntry&&) = default;

    const QString& title() const { return _title; }
    void setTitle(QString title) { _title = std::move(title); }

    /// Where the entry leads; empty when nowhere.
    const QUrl& url() const { return _url; }
    void setURL(QUrl url) { _url = std::move(url); }

    /// The page that the entry was read from: for a book, its title page.
    const QString& path() const { return _path; }
    void setPath(QString path) { _path = std::move(path); }

    /// The order of a table of contents: by title, without regard to case.
    virtual std::weak_ordering compare(const TOCEntry& other) const;

    /// Whether titles and URLs are the same. Here case counts.
    bool isEqualToTOCEntry(const TOCEntry& other) const;

    /// Whether the entry has a title and a URL.
    bool isValid() const;

    /// The entry's values, for a log.
    virtual QString description() const;

protected:
    virtual QString className() const { return QStringLiteral("TOCEntry"); }

private:
    QString _title;
    QUrl _url;
    QString _path;
};

} // namespace vandrel
