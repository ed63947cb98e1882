/*
 * Builds small help books on disk. The constructor lays down the title page, and for a bundle its
 * property list, and later calls add pages or an index beside them. Every file goes through
 * writeFile(), which throws when it cannot write, so a broken fixture stops the test at once.
 */
#include "support/FixtureBook.h"

#include "help/library/model/IndexFormat.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"

#include <QDir>

#include <stdexcept>

namespace vandrel::test {

QByteArray htmlPage(const QString& title, const QString& body, const MetaTags& tags) {
    QString head = R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)";
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)
        head += QString("\n<meta name=\"%1\" content=\"%2\">")
                    .arg(tag.key(), tag.value().toHtmlEscaped());
    // The three-argument arg() replaces all markers in one pass, so a "%2" inside the head or the
    // body stays as it is.
    return QString("<html><head>\n%1\n<title>%2</title>\n</head><body>%3</body></html>\n")
        .arg(head, title.toHtmlEscaped(), body)
        .toUtf8();
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path()) || !writeFileInPlace(path, bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

QByteArray helpIndexWithRemoteRoot(const QString& remoteRoot, bool preferNetworkFiles) {
    FullTextIndexBuilder builder;
    builder.add({"index.html", "Start", "The first page."}, u"Start", u"The first page.");
    // The index holds a real, finished full-text index of one page, next to the keys for the
    // remote copy.
    return archiveDictionary({{DWI_INDEX_DATA, builder.finish()},
                              {DWI_USE_REMOTE_ROOT, true},
                              {DWI_REMOTE_ROOT, remoteRoot},
                              {DWI_PREFER_NETWORK_FILES, preferNetworkFiles}});
}

// `_pageFolder` copies `_folder`, not the moved-from parameter, and relies on `_folder` being
// declared first.
FixtureBook::FixtureBook(QString folder, const QString& title, MetaTags tags, const QString& body)
    : _folder(std::move(folder)), _pageFolder(_folder) {
    // For "/x/Foo.help" the property list lands in "/x/Foo.help" and the pages in
    // "/x/Foo.help/English.lproj".
    if (_folder.endsWith(".help")) {
        _pageFolder += "/English.lproj";
        writeFile(_folder + "/Bundle.plist",
                  serializePropertyList(QVariantMap{{"QBBundleHelpTOCFile", "index.html"}}));
    }
    // Replaces a tag of the same name that the caller passed.
    tags.insert("OrvexTitle", title);
    addFile("index.html", htmlPage(title, body, tags));
}

QString FixtureBook::addFile(const QString& name, const QByteArray& bytes) const {
    return writeFile(path(name), bytes);
}

QString FixtureBook::addPage(const QString& name, const QString& title, const QString& body) const {
    return addFile(name, htmlPage(title, body));
}

QString FixtureBook::addRemoteRoot(const QString& remoteRoot, bool preferNetworkFiles) const {
    return addFile("Book.helpindex", helpIndexWithRemoteRoot(remoteRoot, preferNetworkFiles));
}

} // namespace vandrel::test
