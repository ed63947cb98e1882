#include "help/view/widgets/GlyphButton.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>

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

void GlyphButton::initStyleOption(QStyleOptionToolButton* option) const {
    QToolButton::initStyleOption(option);
    // A toolbar would impose its own size on the buttons that are its direct children.
    option->iconSize = iconSize();
    if (!_showsMenuIndicator)
        option->features.setFlag(QStyleOptionToolButton::HasMenu, false);
    // Styles draw no frame on a flat button that merely has the keyboard.
    if (hasFocus())
        option->state |= QStyle::State_MouseOver | QStyle::State_Raised;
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
