#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

namespace vandrel::test {

using MetaTags = QMap<QString, QString>;

/// A UTF-8 page. The title and the tags' values are escaped; `body` is markup.
QByteArray htmlPage(const QString& title, const QString& body = {}, const MetaTags& tags = {});

/// Writes a file, making the folders on its way, and returns its path.
QString writeFile(const QString& path, const QByteArray& bytes);

/// A ".helpindex" file that holds one page and names a remote root.
QByteArray helpIndexWithRemoteRoot(const QString& remoteRoot, bool preferNetworkFiles = false);

/// A help book on disk, whose title page is "index.html".
class FixtureBook {
public:
    /// A plain folder; or, when `folder` ends in ".help", a bundle whose pages are in
    /// "English.lproj". `tags` are those of the title page besides its title.
    FixtureBook(QString folder, const QString& title, MetaTags tags = {}, const QString& body = {});

    const QString& folder() const { return _folder; }
    QString titlePage() const { return path("index.html"); }

    /// A file by its name relative to the title page.
    QString path(const QString& name) const { return _pageFolder + '/' + name; }
    QUrl url(const QString& name = "index.html") const { return QUrl::fromLocalFile(path(name)); }

    /// These return the new file's path.
    QString addFile(const QString& name, const QByteArray& bytes) const;
    QString addPage(const QString& name, const QString& title, const QString& body = {}) const;
    /// Gives the book a network copy, by way of an index file "Book.helpindex".
    QString addRemoteRoot(const QString& remoteRoot, bool preferNetworkFiles = false) const;

private:
    QString _folder;
    QString _pageFolder;
};

} // namespace vandrel::test
