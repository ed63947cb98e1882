#pragma once

#include "help/view/results/TruncatingCell.h"

namespace vandrel {

/// Draws a row's relevance as a bar. A row without a level gets none.
class LXLevelIndicatorCell : public TruncatingCell {
    Q_OBJECT

public:
    using TruncatingCell::TruncatingCell;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace vandrel
