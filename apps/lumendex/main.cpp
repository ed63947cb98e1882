/*
 * Opens one window and shows in it what the optional command-line argument names. urlForArgument
 * turns the argument into a URL: a help: URL passes through, a plain folder is searched for its
 * book's page, and anything else that exists becomes a file URL. An argument that yields no URL
 * ends the program before a window opens.
 */
#include "Application.h"
#include "HelpWindow.h"

#include <vandrel/HelpView.h>

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <cstdio>

namespace {

/// What opens the book in a plain folder; empty when no page there carries a book's title.
QUrl urlForBookFolder(const QDir& folder) {
    static const QRegularExpression titleTag(R"re(name="OrvexTitle"\s+content="([^"]*)")re",
                                             QRegularExpression::CaseInsensitiveOption);
    // QDir sorts by name unless told otherwise, so the first page by name that carries the tag
    // decides. A page that cannot be opened counts as empty and is passed over.
    for (const QFileInfo& page : folder.entryInfoList({"*.htm", "*.html"}, QDir::Files)) {
        QFile file(page.filePath());
        const auto tag =
            titleTag.match(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        if (!tag.hasMatch())
            continue;
        if (page.fileName() != "toctmpl.htm")
            return QUrl::fromLocalFile(page.absoluteFilePath());
        // The framework makes the first page from this template, once the book is installed.
        const QString title = QTextDocumentFragment::fromHtml(tag.captured(1)).toPlainText();
        // A title written "R&amp;D" is decoded to "R&D" and then encoded as "R%26D", so that the
        // ampersand stays part of the title.
        return {"help:openbook=" + QUrl::toPercentEncoding(title)};
    }
    return {};
}

/// Empty when the argument names nothing that can be shown.
QUrl urlForArgument(const QString& argument) {
    if (argument.startsWith("help:", Qt::CaseInsensitive))
        return {argument};
    // cleanPath drops a trailing slash: "Foo.help/" would otherwise have no suffix and be taken
    // for a plain folder.
    const QFileInfo item(QDir::cleanPath(argument));
    if (item.isDir() && item.suffix() != "help")
        return urlForBookFolder(item.filePath());
    return item.exists() ? QUrl::fromLocalFile(item.absoluteFilePath()) : QUrl();
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the application object, as Qt WebEngine requires of custom URL schemes.
    vandrel::HelpView::registerURLSchemes();
    lumendex::Application application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Shows, navigates and searches help books.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("what", "A help: URL, a file or a book's folder.", "[what]");
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 1)
        parser.showHelp(EXIT_FAILURE);

    const QUrl url = arguments.isEmpty() ? QUrl() : urlForArgument(arguments.first());
    if (!arguments.isEmpty() && url.isEmpty()) {
        std::fprintf(stderr, "lumendex: %s is not a help: URL, a file or a help book\n",
                     qPrintable(arguments.first()));
        return EXIT_FAILURE;
    }

    vandrel::HelpView& view = application.openWindow()->helpView();
    if (!url.isEmpty())
        view.handleURL(url);
    return lumendex::Application::exec();
}
