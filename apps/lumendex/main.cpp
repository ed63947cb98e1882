#include <QCommandLineParser>
#include <QDir>
#include <QLoggingCategory>

#include <vandrel/HelpView.h>

#include "Application.h"
#include "HelpWindow.h"

#include <cstdio>

namespace {

/// The page of a plain book folder that carries the book's title; empty when there is none.
QString titlePageIn(const QDir& folder) {
    for (const QFileInfo& page : folder.entryInfoList({"*.htm", "*.html"}, QDir::Files)) {
        if (QFile file(page.filePath());
            file.open(QIODevice::ReadOnly) && file.readAll().toLower().contains("\"orvextitle\""))
            return page.absoluteFilePath();
    }
    return {};
}

/// Empty when the argument names nothing that can be shown.
QUrl urlForArgument(const QString& argument) {
    if (argument.startsWith("help:", Qt::CaseInsensitive))
        return {argument};
    const QFileInfo item(QDir::cleanPath(argument));
    if (item.isDir() && item.suffix() != "help")
        return QUrl::fromLocalFile(titlePageIn(item.filePath()));
    return item.exists() ? QUrl::fromLocalFile(item.absoluteFilePath()) : QUrl();
}

} // namespace

int main(int argc, char** argv) {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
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
