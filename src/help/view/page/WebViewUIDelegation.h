#pragma once

#include "platform/web/WebDelegates.h"

#include <QFont>

namespace vandrel {

class HelpView;

/// The host's boolean preference for naming the page's URL at the foot of each printed sheet.
inline constexpr char kPrintURLInFooterPreference[] = "PrintURLInFooter";

/// Gives a help view's page its context menu and its printed footer.
class WebViewUIDelegation final : public WebUIDelegate {
public:
    explicit WebViewUIDelegation(HelpView& view);

    QList<QAction*> contextMenuItemsForElement(const WebElement& element,
                                               const QList<QAction*>& defaultItems) override;
    float footerHeight() override;
    void drawFooterInRect(QPainter& painter, const QRectF& rect) override;

private:
    HelpView& _view;
    QFont _systemFont;
};

} // namespace vandrel
