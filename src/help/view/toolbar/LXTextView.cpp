/*
 * Announces through a notification when the search line gains or loses the keyboard, and sends Tab
 * to the help view itself.
 */
#include "help/view/toolbar/LXTextView.h"

#include <vandrel/HelpView.h>
#include <vandrel/NotificationCenter.h>

#include <QFocusEvent>

namespace vandrel {

LXTextView::LXTextView(HelpView& helpView) : _helpView(helpView) {}

void LXTextView::focusInEvent(QFocusEvent* event) {
    // The base class goes first, so observers find the line's own focus handling done.
    QLineEdit::focusInEvent(event);
    announceKeyState(*event);
}

void LXTextView::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    announceKeyState(*event);
}

bool LXTextView::focusNextPrevChild(bool next) {
    if (!next)
        return QLineEdit::focusNextPrevChild(next);
    // Returning true marks Tab as handled; Shift+Tab keeps Qt's usual order.
    _helpView.setFocus(Qt::TabFocusReason);
    return true;
}

void LXTextView::announceKeyState(const QFocusEvent& event) const {
    // A menu only borrows the keyboard.
    if (event.reason() == Qt::PopupFocusReason)
        return;
    NotificationCenter::shared().post(SearchFieldChangedKeyStateNotification, &_helpView,
                                      {{BecameFirstResponderKey, event.gotFocus()}});
}

} // namespace vandrel
