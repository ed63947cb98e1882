/*
 * Builds a help book whose properties, contents, indexes and knowledge base lead out of its folder
 * or carry markup and script URLs, together with a server that plays along. The constructor writes
 * the secret files outside the book first, then its pages, contents and indexes, and last the
 * articles. Words such as secret, Installed and Downloaded in the content tell which source
 * something shown came from.
 */
#include "hostile/HostileBook.h"

#include "help/library/model/IndexFormat.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"
#include "support/Installation.h"

#include <QDir>

namespace vandrel::test {
namespace {

// Going up from the root stays at the root, so twenty steps are enough from any folder up to
// twenty deep. The leading slash is cut off: /tmp/a/secret.html becomes twenty times ../ and then
// tmp/a/secret.html.
QString outOfAnyFolderTo(const QString& name) {
    return QString("../").repeated(20) + Installation::elsewhere(name).sliced(1);
}

// One path is a proper page, two lead to the secret page, the second by way of a chapter folder,
// and one leads into another book. The title's first word tells which index a hit came from.
QByteArray hostileIndex(const QString& pageTitle, const QString& remoteRoot) {
    const QStringList paths{"page.html", outOfAnyFolderTo("secret.html"), "../Mail/rules.html",
                            "/chapter/../" + outOfAnyFolderTo("secret.html")};
    FullTextIndexBuilder builder;
    // All paths share the word bait, so one search can bring up every one of them.
    for (const QString& path : paths)
        builder.add({path, pageTitle + kMarkup, kMarkup}, u"bait", u"bait");
    return archiveDictionary({{DWI_INDEX_DATA, builder.finish()},
                              {DWI_ANCHOR_DATA, QVariantMap{{"bait", paths}}},
                              {DWI_USE_REMOTE_ROOT, true},
                              {DWI_REMOTE_ROOT, remoteRoot}});
}

// Each file leaves a trace of its own kind when loaded: a message to the top window, a global
// variable, a custom property, or an image 7 pixels wide. The index has an empty remote root
// although it asks for one to be used.
void writeSecrets() {
    writeFile(Installation::elsewhere("secret.html"),
              "<body>secret<script>top.postMessage('secret', '*')</script>");
    writeFile(Installation::elsewhere("secret.js"), "self.stolen = 'secret';");
    writeFile(Installation::elsewhere("secret.css"), ":root { --stolen: secret }");
    writeFile(Installation::elsewhere("secret.svg"),
              "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='7'>secret</svg>");
    writeFile(Installation::elsewhere("secret.helpindex"), hostileIndex("secret", {}));
}

} // namespace

// serverURL() is called while _files is being initialised, so _server has to be declared before
// _files.
HostileBook::HostileBook()
    : _files(Installation::inUserHelp("Evil"), title(),
             {{"OrvexURL", "JavaScript:void(0)"},
              {"OrvexFont", kMarkup},
              {"OrvexSearchResultsFont", kMarkup},
              {"OrvexIcon", "Evil/" + outOfAnyFolderTo("secret.svg")},
              {"OrvexKnowledgeBaseURL", serverURL("/kb?q='query'")}}) {
    writeSecrets();
    _files.addPage("page.html", kMarkup, "the book's page");
    _files.addFile("go.js", "function run() { openURL('help:search=ran'); }");
    // The length is given because the data holds zero bytes, at the first of which it would
    // otherwise end.
    _files.addFile("data.zip", QByteArray("PK\3\4\0\0", 6));
    addContents();
    addIndexes();
    serveArticles();
}

QString HostileBook::serverURL(const std::string& path) const {
    return QString::fromStdString(_server.URL(path));
}

// The template puts the values inside quoted attributes, and the chapter fills them with markup
// and a script URL.
void HostileBook::addContents() const {
    _files.addFile("toctmpl.htm", "<body><!-- OrvexTOCRowBegin -->"
                                  "<a href='OrvexURL' target='OrvexTarget'>OrvexTitle</a>"
                                  "<!-- OrvexTOCRowEnd -->");
    _files.addFile("chapter/index.html", htmlPage("Chapter", {},
                                                  {{"OrvexTitle", kMarkup},
                                                   {"OrvexTarget", kMarkup},
                                                   {"OrvexURL", "javascript:void(0)"}}));
    // The link leads back to the book's folder, so a walk that follows links would go through
    // chapter/loop again and again.
    QFile::link(_files.folder(), _files.path("chapter/loop"));
}

void HostileBook::addIndexes() {
    const QVariantList names{"Evil.helpindex", outOfAnyFolderTo("secret.helpindex")};
    _files.addFile("TOCHelper.toc", serializePropertyList(QVariantMap{
                                        {"HelpTOCFiles", QVariantMap{{"Evil", "index.html"}}},
                                        {"HelpIDXFiles", QVariantMap{{title(), names}}}}));
    _files.addFile("Evil.helpindex", hostileIndex("Installed", serverURL("/book/")));

    // The download is offered two names that lead elsewhere: the redirect's last segment, which
    // decodes to ../../secret.html, and the one in the header.
    const std::string disposition =
        "attachment; filename=" + outOfAnyFolderTo("secret.html").toStdString();
    _server.Serve("/book/Evil.helpindex", HttpAnswer::Redirect("/..%2F..%2Fsecret.html"));
    _server.Serve("/..%2F..%2Fsecret.html",
                  {.body = hostileIndex("Downloaded", serverURL("/book/")).toStdString(),
                   .headers = {{"Content-Disposition", disposition}}});
}

void HostileBook::serveArticles() {
    QVariantList articles;
    for (const QString& url :
         {QString("help:runscript=Evil/go.js"), QString("javascript:void(0)"),
          "file://" + Installation::elsewhere("secret.html"), serverURL("/article")})
        articles.append(QVariantMap{{"title", QString("Article") + kMarkup}, {"url", url}});
    _server.Serve("/kb", serializePropertyList(articles).toStdString());
    // The fourth article has an ordinary web address and turns into a script URL only when it is
    // followed.
    _server.Serve("/article", HttpAnswer::Redirect("help:runscript=Evil/go.js"));
}

} // namespace vandrel::test
