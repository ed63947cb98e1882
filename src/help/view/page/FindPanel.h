#pragma once

#include "help/view/widgets/BottomBar.h"

#include <vandrel/WebView.h>

class QLabel;
class QLineEdit;

namespace vandrel {

class HelpView;

/// Finds text in a help view's page, from a bar below it. All panels share the text last looked
/// for. Return finds the next match, Shift+Return the one before, and Escape closes the bar.
class FindPanel : public BottomBar {
    Q_OBJECT

public:
    /// It is hidden at first.
    explicit FindPanel(HelpView& view);

    /// Shows the panel with the shared text, ready for typing.
    void open();
    /// Makes `text` the shared text, unless it is empty.
    void setFindString(const QString& text);
    /// Looks for the shared text, whether or not the panel is open.
    void findAgain(WebView::FindDirection direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void findTyped(WebView::FindDirection direction);
    void find(const QString& text, WebView::FindDirection direction);
    void dismiss();

    HelpView& _view;
    QLineEdit* _findTextField;
    QLabel* _findStatusTextField;
};

} // namespace vandrel
