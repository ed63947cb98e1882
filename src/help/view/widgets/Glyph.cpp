/*
 * Turns a Glyph into a QIcon whose engine strokes a vector path whenever the icon is painted. The
 * outlines are laid out on a square grid, and paint() fits that grid to the rectangle it is given.
 * The colour is looked up at each paint, so a changed application palette shows the next time the
 * icon is painted.
 */
#include "help/view/widgets/Glyph.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vandrel {
namespace {

/// The side of the square in which the outlines are drawn.
constexpr qreal kGrid = 16;

QPainterPath line(const QList<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}

QPainterPath outline(Glyph glyph) {
    QPainterPath path;
    switch (glyph) {
    case Glyph::Back:
        return line({{10.5, 2.5}, {5, 8}, {10.5, 13.5}});
    case Glyph::Forward:
        return line({{5.5, 2.5}, {11, 8}, {5.5, 13.5}});
    case Glyph::Up:
        return line({{3, 10.5}, {8, 5.5}, {13, 10.5}});
    case Glyph::Down:
        return line({{3, 5.5}, {8, 10.5}, {13, 5.5}});
    case Glyph::Home:
        path = line({{1, 8}, {8, 1.5}, {15, 8}});
        // The two halves of the house meet at the doorway's upper right corner, (9.5, 10), and
        // leave the door open at the bottom.
        path.addPath(line({{3, 6.5}, {3, 14}, {6.5, 14}, {6.5, 10}, {9.5, 10}}));
        path.addPath(line({{13, 6.5}, {13, 14}, {9.5, 14}, {9.5, 10}}));
        break;
    case Glyph::SearchMenu:
        path.addEllipse(QPointF(5, 6.5), 4, 4);
        path.addPath(line({{8, 9.5}, {11.5, 13.5}}));
        path.addPath(line({{12, 6}, {13.5, 7.5}, {15, 6}}));
        break;
    case Glyph::Close:
        path = line({{4, 4}, {12, 12}});
        path.addPath(line({{12, 4}, {4, 12}}));
        break;
    }
    return path;
}

class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : _glyph(glyph) {}

    // QIcon calls this when a shared icon has to detach, and the copy then belongs to that icon.
    QIconEngine* clone() const override { return new GlyphEngine(_glyph); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const auto group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const QColor colour = QGuiApplication::palette().color(group, QPalette::ButtonText);
        // The shorter side decides, so the glyph is never distorted: a rectangle of 32 by 24 gives
        // 24 / 16 = 1.5.
        const qreal scale = std::min(rect.width(), rect.height()) / kGrid;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // These three steps put the grid's middle, (8, 8), on the centre of the rectangle. Painter
        // transformations apply to the drawing in reverse order, so they cannot be swapped freely.
        painter->translate(QRectF(rect).center());
        painter->scale(scale, scale);
        painter->translate(-kGrid / 2, -kGrid / 2);
        // The pen is scaled along with the path: at a scale of 1.5 the stroke is 2.4 wide.
        painter->strokePath(outline(_glyph),
                            QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap has undefined content, so it must be cleared before the strokes go on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    Glyph _glyph;
};

} // namespace

QIcon glyphIcon(Glyph glyph) {
    // The icon takes ownership of the engine.
    return QIcon(new GlyphEngine(glyph));
}

} // namespace vandrel
