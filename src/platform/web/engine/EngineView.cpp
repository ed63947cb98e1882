/*
 * Shows the engine's page and builds its context menu from actions of its own, after the UI
 * delegate has had its say. A context menu event turns the engine's description of the clicked
 * spot into a WebElement, offers the delegate the fitting default actions and pops up what it
 * returns. The link's URL is remembered in _linkURL, which the copy-link action reads when it is
 * triggered later.
 */
#include "platform/web/engine/EngineView.h"

#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/FrameTracker.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>

namespace vandrel {

EngineView::EngineView(QWebEnginePage& page, FrameTracker& frames, Delegates& delegates,
                       QWidget* parent)
    : QWebEngineView(parent),
      _frames(frames),
      _delegates(delegates),
      _copy(this),
      _copyLink(this),
      _copyImage(this),
      _reload(this) {
    // The page has to be set first, since pageAction() below takes its texts from the view's
    // current page.
    setPage(&page);
    setAcceptDrops(false);
    // A navigation that is refused leaves the page believing that it has lost the keyboard.
    connect(&page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus && hasFocus()) {
                    // Dropping the focus and taking it again makes the page hear of it anew. A
                    // view without the focus is left alone, or it would steal the keyboard.
                    clearFocus();
                    setFocus();
                }
            });

    // The engine's own actions lend their texts, which Qt translates.
    const auto setUp = [this](QAction& action, QWebEnginePage::WebAction model, const char* icon) {
        action.setText(pageAction(model)->text());
        action.setIcon(QIcon::fromTheme(icon));
    };
    setUp(_copy, QWebEnginePage::Copy, "edit-copy");
    setUp(_copyLink, QWebEnginePage::CopyLinkToClipboard, "edit-copy");
    setUp(_copyImage, QWebEnginePage::CopyImageToClipboard, "edit-copy");
    setUp(_reload, QWebEnginePage::Reload, "view-refresh");

    connect(&_copy, &QAction::triggered, this, [this] { triggerPageAction(QWebEnginePage::Copy); });
    connect(&_copyImage, &QAction::triggered, this,
            [this] { triggerPageAction(QWebEnginePage::CopyImageToClipboard); });
    // The engine's own action would copy the URL as the engine knows it, possibly with a private
    // scheme. _linkURL has already been translated back.
    connect(&_copyLink, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(_linkURL.toEncoded()); });
}

QAction* EngineView::action(WebView::Action action) {
    switch (action) {
    case WebView::Action::Copy:
        return &_copy;
    case WebView::Action::CopyLink:
        return &_copyLink;
    case WebView::Action::CopyImage:
        return &_copyImage;
    // Reload shares the return after the switch, which also gives the compiler a value for every
    // path.
    case WebView::Action::Reload:
        break;
    }
    return &_reload;
}

void EngineView::contextMenuEvent(QContextMenuEvent* event) {
    const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
    if (!request)
        return;
    // This must be set before the menu opens, and it is replaced at the next context menu. Away
    // from a link it becomes empty, which keeps the copy-link action out of the default items.
    _linkURL = fromEngineURL(request->linkUrl()).url;
    const bool isImage = request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage;
    const WebElement element{_linkURL, isImage ? fromEngineURL(request->mediaUrl()).url : QUrl(),
                             !request->selectedText().isEmpty(), &_frames.contextMenuFrame()};

    const auto items = _delegates.ui->contextMenuItemsForElement(element, defaultItems(element));
    // By returning an empty list the delegate suppresses the menu altogether.
    if (items.isEmpty())
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : items) {
        // Actions without a parent are handed to the menu and die with it. Those that have one,
        // such as this view's own, outlive it and can be used again.
        if (!item->parent())
            item->setParent(menu);
        menu->addAction(item);
    }
    menu->popup(event->globalPos());
}

QList<QAction*> EngineView::defaultItems(const WebElement& element) {
    QList<QAction*> items;
    if (!element.linkURL.isEmpty())
        items.append(&_copyLink);
    if (!element.imageURL.isEmpty())
        items.append(&_copyImage);
    if (element.isSelected)
        items.append(&_copy);
    // Reload is offered when nothing else applies, so the delegate gets at least one item.
    if (items.isEmpty())
        items.append(&_reload);
    return items;
}

} // namespace vandrel
