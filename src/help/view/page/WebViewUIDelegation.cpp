/*
 * Chooses the context menu of a help page and prints the page's URL as a footer. The menu is
 * picked from the web view's default items, with one entry added for pages with several frames.
 * Footer height and drawing start from the same small font.
 */
#include "help/view/page/WebViewUIDelegation.h"

#include "help/view/page/Printing.h"
#include "platform/web/WebFrame.h"

#include <vandrel/HelpView.h>
#include <vandrel/LocalizedStringAccessor.h>
#include <vandrel/Preferences.h>
#include <vandrel/WebView.h>

#include <QAction>
#include <QPainter>

namespace vandrel {
namespace {

constexpr int kFooterPointSize = 8;

} // namespace

WebViewUIDelegation::WebViewUIDelegation(HelpView& view) : _view(view) {
    _systemFont.setPointSize(kFooterPointSize);
}

QList<QAction*>
WebViewUIDelegation::contextMenuItemsForElement(const WebElement& element,
                                                const QList<QAction*>& defaultItems) {
    WebView& webView = _view.htmlView();
    QList<QAction*> items;
    // Adds an item only if the web view offered it for this element and it is not in the menu yet,
    // so the calls below may overlap.
    const auto offer = [&](QAction* item) {
        if (defaultItems.contains(item) && !items.contains(item))
            items << item;
    };

    if (!element.linkURL.isEmpty())
        offer(webView.action(WebView::Action::CopyLink));
    if (!element.imageURL.isEmpty())
        offer(webView.action(WebView::Action::CopyImage));
    if (element.isSelected) {
        for (QAction* item : defaultItems)
            offer(item);
    }
    // Comes last, unless a selection has already brought it in among the default items.
    offer(webView.action(WebView::Action::Reload));

    if (webView.mainFrame().childFrames().size() > 1) {
        items << new QAction(localized("Print Frame..."));
        QObject::connect(items.last(), &QAction::triggered, &webView,
                         [&webView, frame = element.frame] { printFrame(webView, frame); });
    }
    return items;
}

float WebViewUIDelegation::footerHeight() {
    // With a pixel for each point, the font's measures are in points too.
    QFont font = _systemFont;
    font.setPixelSize(kFooterPointSize);
    // The height does not depend on the preference, so the space is the same when no URL is drawn.
    return static_cast<float>(QFontMetrics(font).lineSpacing());
}

void WebViewUIDelegation::drawFooterInRect(QPainter& painter, const QRectF& rect) {
    if (!Preferences::host().boolValue(kPrintURLInFooterPreference))
        return;
    painter.save();
    painter.setFont(_systemFont);
    // A URL wider than the footer runs on past the rectangle instead of being cut off. Encoding it
    // fully prints a space as %20.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     _view.currentURL().toString(QUrl::FullyEncoded));
    painter.restore();
}

} // namespace vandrel
