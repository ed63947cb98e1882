#pragma once

#include <QStyledItemDelegate>

namespace vandrel {

/// A cell of the results table: an icon, if there is one, and a line of text cut to fit.
class TruncatingCell : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace vandrel
