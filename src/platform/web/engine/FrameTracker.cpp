/*
 * Turns the JSON reports that a page's bridge sends into changes to the tree of frames. A
 * `committed` report gives a frame a new document together with that document's ID, and the later
 * reports find their frame by the ID, so one from a document already replaced changes no frame.
 * Commits and moves are made inside a callback handed to the session history, while clicks and
 * window names go to NavigationWatch, to be matched with the navigation that follows.
 */
#include "platform/web/engine/FrameTracker.h"

#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/NavigationWatch.h"
#include "platform/web/engine/SessionHistory.h"

#include <QJsonArray>

#include <chrono>

namespace vandrel {

namespace {

/// How long a document that a page has put in a frame must be shown before a press of the mouse
/// or a key in it is aimed at it, rather than at the document before.
constexpr std::chrono::milliseconds kSettlingTime{500};

// A report without the field gives an empty string here and so an empty URL, not an error.
WebRequest requestAt(const QJsonValue& engineURL) {
    return fromEngineURL(QUrl::fromEncoded(engineURL.toString().toUtf8()));
}

/// Whether a document from `a` can reach into one from `b`. All local files count as one site.
bool isSameSite(const QUrl& a, const QUrl& b) {
    // Once either is a file, only the other being a file counts; hosts are not compared.
    if (a.isLocalFile() || b.isLocalFile())
        return a.isLocalFile() && b.isLocalFile();
    // port() is -1 for a URL that names none, so one that spells out port 443 does not match one
    // that leaves it out.
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

QUrl urlIn(const WebFrame& frame) {
    return frame.dataSource() ? frame.dataSource()->request().url : QUrl();
}

/// Requester::surroundingPages for a click in `page`, which `frame` shows.
QList<QUrl> pagesAround(WebFrame* frame, const QUrl& page, WebFrame& mainFrame) {
    // The single empty URL keeps an unknown frame apart from a frame with nothing around it, for
    // which the list is empty.
    if (!frame)
        return {QUrl()};
    QList<QUrl> pages;
    // Holds the frame and its ancestors. With a main frame M over A and B, a click in A lists M
    // whatever its site, and B only if it is of the page's site; `line` keeps A out and M from
    // being listed twice.
    QList<WebFrame*> line{frame};
    for (WebFrame* above = frame->parentFrame(); above; above = above->parentFrame()) {
        pages << urlIn(*above);
        line << above;
    }
    for (WebFrame* other : mainFrame.frameTree()) {
        if (!line.contains(other) && other->dataSource() && isSameSite(urlIn(*other), page))
            pages << urlIn(*other);
    }
    return pages;
}

/// Nothing for a frame that its parent does not list, such as one in a shadow tree.
std::optional<FramePath> framePathFrom(const QJsonArray& indexes) {
    // Anything in the array that is not an integer becomes -1 too, and a single -1 voids the path:
    // [1, -1] gives nothing. An empty array gives an empty path, which is the main frame.
    FramePath path;
    for (const auto& index : indexes)
        path.append(index.toInt(-1));
    return path.contains(-1) ? std::nullopt : std::optional(path);
}

} // namespace

FrameTracker::FrameTracker(EnginePage& page, FrameLoader& loader, NavigationWatch& navigations,
                           SessionHistory& history, Delegates& delegates)
    : _loader(loader), _navigations(navigations), _history(history), _delegates(delegates) {
    page.installBridge();
    connect(&page, &EnginePage::reported, this, &FrameTracker::receive);
    // move() uses the committed document unchecked, so a frame without one is left out here.
    connect(&loader, &FrameLoader::arrivedInSameDocument, this,
            [this](WebFrame& frame, const ProvisionalLoad& load) {
                if (frame._committed)
                    move(frame, load.source.request().url, load.effect);
            });
    // The entry is saved first, while the tree still describes what was shown.
    connect(&page, &EnginePage::renderProcessTerminated, this, [this] {
        _history.saveShownEntry();
        _loader.mainFrame().clear();
    });
}

// The pointer is null once its frame is destroyed, and also when the last menu report came from a
// document that no frame holds.
WebFrame& FrameTracker::contextMenuFrame() const {
    return _contextMenuFrame ? *_contextMenuFrame : _loader.mainFrame();
}

// `frame` may be null in every branch but the last. commit() looks for its frame by path instead,
// since the new document's ID is stored only there.
void FrameTracker::receive(const QJsonObject& report) {
    const QString event = report["event"].toString();
    WebFrame* frame = frameShowing(report["documentID"].toString());
    if (event == "committed")
        commit(report);
    else if (event == "click")
        noteClick(frame, report);
    else if (event == "cancelled")
        _navigations.forgetClick();
    else if (event == "open")
        _navigations.noteWindowName(report["target"].toString());
    else if (event == "history")
        Q_EMIT historyMoveRequested(report["offset"].toInt());
    else if (event == "menu")
        _contextMenuFrame = frame;
    else if (frame)
        receiveFromFrame(*frame, report);
}

// The frame comes from frameShowing(), so `_committed` is set; the code below and the methods it
// calls rely on that.
void FrameTracker::receiveFromFrame(WebFrame& frame, const QJsonObject& report) {
    const QString event = report["event"].toString();
    if (event == "view") {
        frame._scrollPosition = {report["x"].toInt(), report["y"].toInt()};
        frame._size = {report["width"].toInt(), report["height"].toInt()};
    } else if (event == "contents") {
        readContents(frame, report);
    } else if (event == "moved") {
        const QUrl url = requestAt(report["url"]).url;
        // A report of the URL the frame already has is passed over. Thus a move that was recorded
        // through arrivedInSameDocument does not add to the history again when the bridge reports
        // it afterwards.
        if (!isSameURL(url, frame._committed->request().url))
            move(frame, url, HistoryEffect::AsEngineDid);
    } else if (event == "finished") {
        // From now on a move within the document is finished at once, because move() reads this
        // flag.
        frame._isComplete = true;
        finish(frame);
    }
}

WebFrame* FrameTracker::frameShowing(const QString& documentID) const {
    for (WebFrame* frame : _loader.mainFrame().frameTree()) {
        if (frame->_committed && frame->_documentID == documentID)
            return frame;
    }
    return nullptr;
}

void FrameTracker::commit(const QJsonObject& report) {
    const WebRequest request = requestAt(report["url"]);
    const auto path = framePathFrom(report["path"].toArray());
    const QString scheme = request.url.scheme();
    // The frame keeps its former document and ID for these, so later reports from the skipped
    // document find no frame.
    if (!path || scheme == "about" || scheme == "chrome-error")
        return;

    WebFrame& frame = _loader.mainFrame().descendant(*path);
    // Null when the page itself started the navigation; the document is then described from the
    // report alone.
    const FrameLoader::Load load = _loader.takeLoadThatBrought(frame, request.url);
    // An empty path means a new main document. A click in the old one must not be taken for the
    // cause of a navigation in the new one.
    if (path->isEmpty())
        _navigations.forgetClick();

    // The callback refers to local variables, so it has to run before record() returns.
    _history.record(frame, load ? load->effect : HistoryEffect::AsEngineDid, [&] {
        frame.clear();
        frame._committed =
            std::make_unique<WebDataSource>(load ? load->source : WebDataSource(frame, request));
        frame._documentID = report["documentID"].toString();
        frame._resourceIdentifier = load ? load->resource.identifier : 0;
        frame._isComplete = false;
    });
}

// Only the URL changes: the request keeps its requester, and the frame its document ID, so reports
// go on finding it. A document still loading is left to its own `finished` report, or the
// delegates would hear of it twice.
void FrameTracker::move(WebFrame& frame, const QUrl& url, HistoryEffect effect) {
    WebRequest request = frame._committed->request();
    request.url = url;
    _history.record(frame, effect, [&] { frame._committed->setRequest(request); });
    if (frame._isComplete)
        finish(frame);
}

void FrameTracker::readContents(WebFrame& frame, const QJsonObject& report) {
    const QJsonArray names = report["frameNames"].toArray();
    // The children must exist before they are named, as names are matched to them by position.
    frame.setChildCount(static_cast<int>(names.size()));
    for (qsizetype index = 0; index < names.size(); ++index)
        frame._children[index]->_name = names[index].toString();

    const QString title = report["title"].toString();
    // `contents` reports may repeat a title. One that is unchanged or empty is not passed on, and
    // an empty one leaves the old title in place.
    if (title.isEmpty() || title == frame._committed->pageTitle())
        return;
    frame._committed->setPageTitle(title);
    _history.noteTitle();
    _delegates.frameLoad->didReceiveTitle(title, frame);
}

void FrameTracker::noteClick(WebFrame* frame, const QJsonObject& report) {
    if (const QString markup = report["markup"].toString(); frame && !markup.isEmpty())
        frame->_committed->setDocumentSource(markup);

    // A click that is not real, such as one made by a script, keeps this kind and gains no rights
    // from the user.
    Requester requester{Requester::Kind::Page};
    if (report["isReal"].toBool()) {
        const QUrl page = requestAt(report["url"]).url;
        requester = {Requester::Kind::RealClick, page,
                     pagesAround(frame, page, _loader.mainFrame())};
        // The frames of a page that the user has brought come with it.
        const WebDataSource* shown = _loader.mainFrame().dataSource();
        const bool isBroughtByUser =
            shown && shown->request().requester.kind != Requester::Kind::Page;
        // On a page that another page brought, 499 ms is too soon and 500 ms is enough. A report
        // without the time counts as 0.
        requester.isOnSettledPage =
            isBroughtByUser || report["shownFor"].toDouble() >= kSettlingTime.count();
    }
    _navigations.noteClick(
        {requestAt(report["link"]).url, report["target"].toString(), frame, requester});
}

void FrameTracker::finish(WebFrame& frame) {
    _delegates.frameLoad->didFinishLoadForFrame(frame);
    // Order matters: continueRestoring() is not called for a frame inside one that is still
    // loading. If it returns true, the resource-load delegate is not told yet.
    if (frame.isInsideLoadingFrame() || _history.continueRestoring())
        return;
    WebResource resource = _loader.resourceOf(frame);
    // The identifier was kept at commit, when the load was taken from the frame; it is 0 if no
    // load of ours brought the document.
    resource.identifier = frame._resourceIdentifier;
    _delegates.resourceLoad->didFinishLoading(resource);
}

} // namespace vandrel
