#include "help/view/results/TruncatingCell.h"

#include "help/view/results/NSStringTruncator.h"
#include "help/view/widgets/SmallIcon.h"

namespace vandrel {
namespace {

constexpr int kLeastRowHeight = 22;
/// What styles leave beside a text or an icon, on both sides together.
constexpr int kPadding = 6;

} // namespace

QSize TruncatingCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(),
            std::max(kLeastRowHeight, option.fontMetrics.height() + kPadding)};
}

void TruncatingCell::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Whole rows are selected, so a frame around one cell would only puzzle.
    option->state.setFlag(QStyle::State_HasFocus, false);

    int room = option->rect.width() - kPadding;
    if (option->features.testFlag(QStyleOptionViewItem::HasDecoration)) {
        option->decorationSize = {kSmallIconSize, kSmallIconSize};
        room -= kSmallIconSize + kPadding;
    }
    option->text.replace(QChar::LineSeparator, u' ');
    option->text = NSStringTruncator::truncateString(option->text, room, option->font);
}

} // namespace vandrel
