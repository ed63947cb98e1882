#include "help/view/widgets/GlyphButton.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vandrel {

GlyphButton::GlyphButton(Glyph glyph, const QString& name, QWidget* parent) : QToolButton(parent) {
    setIcon(glyphIcon(glyph));
    setToolTip(name);
    setAccessibleName(name);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

void GlyphButton::setShowsMenuIndicator(bool shows) {
    _showsMenuIndicator = shows;
    update();
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (!_showsMenuIndicator)
        option.features.setFlag(QStyleOptionToolButton::HasMenu, false);
    // Styles draw no frame on a flat button that merely has the keyboard.
    if (hasFocus())
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
}

void GlyphButton::contextMenuEvent(QContextMenuEvent* event) {
    if (menu())
        showMenu();
    else
        QToolButton::contextMenuEvent(event);
}

void GlyphButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && menu())
        showMenu();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QToolButton::keyPressEvent(event);
}

} // namespace vandrel
