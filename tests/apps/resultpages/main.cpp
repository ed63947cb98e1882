// Searches all the installed books, and shows the first of the result pages in its help view.
// Usage: resultpages QUERY
// Prints the title of the page shown and the number of pages, and fails when the view shows no page
// of the search within a minute.

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/HighLevelSearchController.h>
#include <vandrel/NotificationCenter.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* message) {
    std::fprintf(stderr, "resultpages: %s\n", message);
    QApplication::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    vandrel::HelpView::registerURLSchemes();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: resultpages QUERY\n", stderr);
        return EXIT_FAILURE;
    }
    const QString query = QString::fromLocal8Bit(argv[1]);

    vandrel::HelpView view;
    view.show();
    bool searched = false;
    QUrl firstPage;
    std::int32_t pageCount = 0;

    // Once a page has loaded, the books are known and the view has its search controller.
    const auto search = [&] {
        vandrel::HighLevelSearchController* searches =
            view.controller()->highLevelSearchController();
        if (!searches)
            return fail("the view has no search controller");
        searches->searchForStringInMainTOC(query, 0);
        firstPage = searches->getTextSearchResultURL();
        pageCount = searches->currentResultPage();
        if (firstPage.isEmpty())
            return fail("no result page was written");
        view.handleURL(firstPage);
    };
    const vandrel::Observation loaded = vandrel::NotificationCenter::shared().observe(
        vandrel::HelpViewStateChangedNotification, [&](const vandrel::Notification&) {
            if (!searched) {
                searched = true;
                QTimer::singleShot(0, &view, search);
            } else if (view.currentURL() == firstPage) {
                std::printf("%s, page 1 of %d\n", qPrintable(view.currentHTMLTitle()), pageCount);
                QApplication::quit();
            }
        });
    QTimer::singleShot(std::chrono::minutes(1), &view,
                       [] { fail("the view showed no result page"); });

    view.handleURL(QUrl("help:goto_helpcenter"));
    return QApplication::exec();
}
