/*
 * Turns one help: URL into one action: loading a page, starting a search or anchor lookup, running
 * a script, opening a book, or showing an alert. A URL the search history recognises is replayed
 * before its command is looked at; otherwise the command picks a branch, and its main argument is
 * the value stored under the command's own name. Results reach the user through the page loader,
 * the search dispatcher or the alerts, and the return value is empty except for a topic list.
 * Loading can lead back here, so the books being opened are remembered for the length of each
 * call.
 */
#include "help/view/controller/HelpCommandDispatcher.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURL.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/view/controller/SearchDispatcher.h"
#include "help/view/controller/TopicListWriter.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/LocalFileLimits.h"
#include "help/view/loading/PageOpener.h"
#include "help/view/loading/RegisteredBooks.h"
#include "help/view/loading/Workspace.h"
#include "help/view/scripts/ScriptLinks.h"
#include "platform/desktop/Diagnostics.h"

#include <vandrel/LocalizedStringAccessor.h>

#include <QFileInfo>
#include <QScopedValueRollback>

namespace vandrel {
namespace {

// Writes debug lines and nothing more; handleHelpURL() decides for itself what a missing part
// means.
void logWhatIsMissing(const HelpURL& url, const QString& mainArgument) {
    if (!url.command())
        debugLog("Could not parse help: URL for command");
    if (!url.arguments())
        debugLog("Could not parse help: URL for arguments");
    if (mainArgument.isEmpty())
        debugLog("Could not parse help: URL for main argument to command");
}

/// The file URL of a path below `folder`. The path may be followed by "#" and a fragment.
QUrl fileURL(const QString& folder, const QString& location) {
    // The split is at the first "#": "a/b.html#x#y" gives the path "a/b.html" and the fragment
    // "x#y". With an empty folder the added slash makes the path absolute, so "docs/a.html"
    // becomes "/docs/a.html".
    const QString path = standardizedPath(folder + u'/' + location.section(u'#', 0, 0));
    QUrl url = QUrl::fromLocalFile(existingFormOfPath(path));
    if (const QString fragment = location.section(u'#', 1); !fragment.isEmpty())
        url.setFragment(composed(fragment));
    return url;
}

} // namespace

// The four collaborators are held by reference, so they have to outlive the dispatcher.
HelpCommandDispatcher::HelpCommandDispatcher(const CurrentPage& page, PageOpener& loader,
                                             SearchDispatcher& searches, Alerts& alerts)
    : _page(page), _loader(loader), _searches(searches), _alerts(alerts) {}

QUrl HelpCommandDispatcher::handleHelpURL(const HelpURL& url, const ScriptPermission& permission) {
    _searches.initializeForSearching();
    // A recorded request is run again from its own text and book, so the URL's command and
    // arguments play no part here.
    if (const auto request = _searches.history().requestWithURL(url.url())) {
        if (request->kind == SearchHistory::Kind::Search)
            search(request->text, request->book);
        else
            lookupAnchor(request->text, request->book);
        return {};
    }

    const auto arguments = url.arguments().value_or(HelpURL::Arguments());
    // For the command "topic_list" this is the argument that is itself called "topic_list";
    // further arguments have names of their own. A missing one gives an empty string.
    const QString main = arguments.value(url.command().value_or(QString()));
    logWhatIsMissing(url, main);

    // This branch and the next need no main argument, so they have to stand before the test for an
    // empty one.
    if (!url.command() || url.hasCommand(COMMAND_GOTOHELPCENTER)) {
        _loader.goHome();
    } else if (url.hasCommand(COMMAND_OPENGUIDE)) {
        _alerts.displayAlertMessage({}, localized("You have selected a link that opens Pathmere. "
                                                  "This is not supported on Tellura."));
    } else if (main.isEmpty()) {
        return {};
    } else if (url.hasCommand(COMMAND_FULLURL)) {
        openFile(main);
    } else if (url.hasCommand(COMMAND_TOPICLIST)) {
        // The page's URL goes back to the caller; nothing is loaded here.
        return TopicListWriter(_page, _searches).write(arguments);
    } else if (url.hasCommand(COMMAND_RUNSCRIPT)) {
        runScript(main, arguments.value(ARGUMENT_RUNSCRIPT_STRING), permission);
    } else if (url.hasCommand(COMMAND_SEARCH)) {
        // The book argument may be absent. The empty string that results widens the search to all
        // books, and the anchor branch works the same way.
        search(main, arguments.value(ARGUMENT_SEARCH_BOOKID));
    } else if (url.hasCommand(COMMAND_ANCHOR)) {
        lookupAnchor(main, arguments.value(ARGUMENT_ANCHOR_BOOKID));
    } else if (url.hasCommand(COMMAND_OPENBOOK)) {
        openBook(main, arguments.value(ARGUMENT_OPENBOOK_FILE));
    } else if (url.hasCommand(COMMAND_SEARCHALL)) {
        searchAll(main);
    }
    return {};
}

// A search of all books is made without feedback, so a query refused here raises no alert.
void HelpCommandDispatcher::search(const QString& query, const QString& book) {
    if (book.isEmpty())
        _searches.doSearchInMainTOC(query, false);
    else
        _searches.doSearchInBooks(query, {book});
}

void HelpCommandDispatcher::searchAll(const QString& query) {
    // The query "0" stands for the current one. If that was last searched in all books, the
    // dispatcher asks for the old results to be shown again, unless the scope has changed.
    search(query == "0" ? QString(_searches.currentQuery()) : query, {});
}

void HelpCommandDispatcher::lookupAnchor(const QString& anchor, const QString& book) {
    if (book.isEmpty())
        _searches.doLookupAnchorGlobally(anchor);
    else
        _searches.doLookupAnchorInBooks(anchor, {book});
}

void HelpCommandDispatcher::runScript(const QString& path, const QString& text,
                                      const ScriptPermission& permission) {
    // The script link may yield several URLs or none, and each is loaded in turn. The permission
    // is passed on unchanged, so the decision is made in runScriptLink().
    for (const QUrl& url : runScriptLink(path, text, pathToCurrentBook(_page), permission))
        _loader.handleURL(url);
}

// The location "host/docs/a.html#b" leaves "docs/a.html#b", which opens "/docs/a.html" at "b". One
// without a slash leaves nothing and is ignored.
void HelpCommandDispatcher::openFile(const QString& location) {
    // The location begins with a host's name, which a file URL has no use for.
    if (const QString path = location.section(u'/', 1); !path.isEmpty())
        _loader.handleURL(fileURL({}, path));
}

void HelpCommandDispatcher::openBook(const QString& title, const QString& file) {
    const auto book = CacheController::sharedCacheController().getHelpBookWithTitle(title);
    // Nothing else would show that the link led nowhere.
    if (!book) {
        _alerts.displayAlertMessage(localized("The help book was not found."),
                                    localized("No installed book is titled “%1”.").arg(title));
        return;
    }
    // A start page may open another book, whose start page may lead back.
    if (_booksBeingOpened.contains(book->title()))
        return;
    // The title is taken off again on every way out, the early returns included. If A opens B and
    // B leads back to A, the list holds A and B by then, and the second call for A ends above.
    const QScopedValueRollback opening(_booksBeingOpened,
                                       _booksBeingOpened + QStringList{book->title()});
    QUrl url = book->url();
    if (!file.isEmpty() && url.isLocalFile()) {
        // The file is sought beside the start page, not below the book's path. For
        // "/Books/A/index.html", the file "pages/b.html" gives "/Books/A/pages/b.html". A result
        // outside that folder is dropped and the start page is kept.
        const QString folder = QFileInfo(url.toLocalFile()).path();
        if (const QUrl page = fileURL(folder, file); isDescendentOfPath(page.toLocalFile(), folder))
            url = page;
    }
    // The start page is the book's choice, not the caller's: it leads only where a page of the book
    // may lead of itself, and so to no other application. A help: URL may name the file, too.
    if (const HelpURL help = helpURLOf(url);
        url.scheme() == "help" && help.hasCommand(COMMAND_FULLURL)) {
        // The wrapped location is unpacked into a file URL here, so that the check below sees the
        // file itself. Passed on as a help: URL, it would skip that check.
        const QString location =
            help.arguments().value_or(HelpURL::Arguments()).value(help.command().value_or(""));
        url = fileURL({}, location.section(u'/', 1));
    }
    // The book's own path stands as the page that asks. A refusal is only logged, and the user
    // sees no alert.
    if (url.isLocalFile() && !pageMayMoveToFile(QUrl::fromLocalFile(book->path()), url)) {
        systemLog("Not moving to an outside file that nobody clicked: " + url.path());
        return;
    }
    // Web addresses and other foreign schemes go to the workspace as a page's request. Remaining
    // help: URLs go to the loader, which may come back to this class.
    if (!url.isLocalFile() && url.scheme() != "help") {
        openInWorkspace(url, {Requester::Kind::Page});
        return;
    }
    _loader.handleURL(url);
}

} // namespace vandrel
