/*
 * Draws a three-quarter arc whose start angle comes from a looping animation. Each new value of
 * the animation asks for a repaint, and paintEvent draws nothing unless the animation is running,
 * so the update() after stopping wipes the wheel away.
 */
#include "help/view/widgets/ProgressIndicator.h"

#include <QPainter>

namespace vandrel {

ProgressIndicator::ProgressIndicator(QWidget* parent) : QWidget(parent) {
    setFixedSize(16, 16);
    _degrees.setStartValue(0);
    _degrees.setEndValue(360);
    _degrees.setDuration(900);
    // A count of -1 repeats the turn until stop() is called.
    _degrees.setLoopCount(-1);
    connect(&_degrees, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void ProgressIndicator::startAnimation() {
    _degrees.start();
    // A search holds up the event loop, so a later paint would come after it has ended.
    repaint();
}

void ProgressIndicator::stopAnimation() {
    _degrees.stop();
    update();
}

bool ProgressIndicator::isAnimating() const {
    return _degrees.state() == QAbstractAnimation::Running;
}

void ProgressIndicator::paintEvent(QPaintEvent*) {
    if (!isAnimating())
        return;
    // drawArc counts in sixteenths of a degree, anticlockwise. The negated start makes the wheel
    // turn clockwise: at 90 degrees it is -1440, and the span stays 4320.
    constexpr int kUnitsPerDegree = 16;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().windowText(), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2),
                    -_degrees.currentValue().toInt() * kUnitsPerDegree, 270 * kUnitsPerDegree);
}

} // namespace vandrel
