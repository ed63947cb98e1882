/*
 * Runs the find bar of a help view and the searches it starts. Typed text goes through
 * findTyped(), which stores it as the shared text before searching; findAgain() starts from the
 * shared text instead. Both end in find(), whose callback reports the outcome in the status label.
 */
#include "help/view/page/FindPanel.h"

#include "help/view/widgets/GlyphButton.h"

#include <vandrel/HelpView.h>
#include <vandrel/LocalizedStringAccessor.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace vandrel {
namespace {

using Direction = WebView::FindDirection;

/// The desktop has no find clipboard, so the text is shared within the process.
QString& sharedFindString() {
    // Built on first use and shared by the panels of all windows, so a search in one window is
    // offered in the next one opened.
    static QString text;
    return text;
}

} // namespace

FindPanel::FindPanel(HelpView& view)
    : BottomBar(&view),
      _view(view),
      _findTextField(new QLineEdit),
      _findStatusTextField(new QLabel(localized("Not found"))) {
    setObjectName("Find");
    _findTextField->setPlaceholderText(localized("Find in page"));
    _findTextField->setAccessibleName(_findTextField->placeholderText());
    _findTextField->setMaximumWidth(32 * fontMetrics().averageCharWidth());

    const auto addButton = [this](Glyph glyph, const QString& name, auto action) {
        auto* button = new GlyphButton(glyph, localized(name));
        connect(button, &QToolButton::clicked, this, action);
        row().addWidget(button);
    };
    row().addWidget(_findTextField, 1);
    addButton(Glyph::Up, "Previous", [this] { findTyped(Direction::Backward); });
    addButton(Glyph::Down, "Next", [this] { findTyped(Direction::Forward); });
    row().addWidget(_findStatusTextField);
    row().addStretch();
    addButton(Glyph::Close, "Close", [this] { dismiss(); });

    _findStatusTextField->hide();
    // textEdited is emitted for the user's typing but not for setText(), so filling in the shared
    // text does not hide the status; open() hides it itself.
    connect(_findTextField, &QLineEdit::textEdited, _findStatusTextField, &QWidget::hide);
    hide();
}

void FindPanel::open() {
    setFindString(sharedFindString());
    _findStatusTextField->hide();
    show();
    _findTextField->setFocus(Qt::ShortcutFocusReason);
    _findTextField->selectAll();
}

void FindPanel::setFindString(const QString& text) {
    if (text.isEmpty())
        return;
    sharedFindString() = text;
    // Setting the same text again would move the cursor and drop the undo history while the user
    // is typing.
    if (_findTextField->text() != text)
        _findTextField->setText(text);
}

void FindPanel::findAgain(Direction direction) {
    find(sharedFindString(), direction);
}

void FindPanel::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        findTyped(shift ? Direction::Backward : Direction::Forward);
    else if (event->key() == Qt::Key_Escape)
        dismiss();
    else
        BottomBar::keyPressEvent(event);
}

void FindPanel::findTyped(Direction direction) {
    setFindString(_findTextField->text());
    // Searches for the field's text, not the shared one. With "pane" shared and the field emptied,
    // this looks for nothing, while findAgain() still looks for "pane".
    find(_findTextField->text(), direction);
}

void FindPanel::find(const QString& text, Direction direction) {
    // The answer may arrive after the panel is gone, so the callback holds a guarded pointer to
    // the label and not the panel itself.
    const QPointer<QLabel> status = _findStatusTextField;
    _view.htmlView().searchFor(text, direction, Qt::CaseInsensitive, [status](bool found) {
        if (!status)
            return;
        status->setVisible(!found);
        if (!found)
            QApplication::beep();
    });
}

void FindPanel::dismiss() {
    // Looking for nothing takes the highlights away, and leaves the match selected.
    _view.htmlView().searchFor({}, Direction::Forward, Qt::CaseInsensitive, [](bool) {});
    // Focus moves to the view before the bar hides, so that it does not go to whichever widget Qt
    // would pick next.
    _view.setFocus();
    hide();
}

} // namespace vandrel
