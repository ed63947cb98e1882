/*
 * Lays controls out in a row that keeps its natural height, and paints a one-pixel line along the
 * top edge at 20% opacity.
 */
#include "help/view/widgets/BottomBar.h"

#include <QPainter>

namespace vandrel {

BottomBar::BottomBar(QWidget* parent) : QWidget(parent), _row(new QHBoxLayout(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _row->setContentsMargins(8, 6, 8, 5);
    _row->setSpacing(6);
}

void BottomBar::paintEvent(QPaintEvent*) {
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.2F);
    QPainter(this).fillRect(0, 0, width(), 1, line);
}

} // namespace vandrel
