/*
 * Paints a cell in two layers: the base class draws it as usual, then a faint rounded track with a
 * solid bar on top shows the row's LevelRole value as a share of kMaximumLevel.
 */
#include "help/view/results/LXLevelIndicatorCell.h"

#include "help/view/results/SearchResultsModel.h"

#include <QPainter>

#include <algorithm>

namespace vandrel {

void LXLevelIndicatorCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    TruncatingCell::paint(painter, option, index);
    const QVariant level = index.data(SearchResultsModel::LevelRole);
    if (!level.isValid())
        return;

    constexpr qreal kThickness = 6;
    const QRectF frame = option.rect.adjusted(3, 5, -3, -5);
    const QRectF track(frame.left(), frame.center().y() - kThickness / 2, frame.width(),
                       kThickness);
    // In a cell 100 wide the track is 94, so level 2.5 of 5 gives a bar of 47; level 0 leaves only
    // the track.
    QRectF bar = track;
    bar.setWidth(track.width() *
                 std::clamp(level.toDouble() / SearchResultsModel::kMaximumLevel, 0.0, 1.0));

    // A selected row is normally filled with Highlight, on which a bar of that colour would
    // vanish.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor colour =
        option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight);
    QColor faint = colour;
    faint.setAlphaF(0.22F);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(faint);
    painter->drawRoundedRect(track, kThickness / 2, kThickness / 2);
    painter->setBrush(colour);
    painter->drawRoundedRect(bar, kThickness / 2, kThickness / 2);
    painter->restore();
}

} // namespace vandrel
