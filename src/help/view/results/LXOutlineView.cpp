/*
 * Sets up a tree over the search results, turns some keys into history requests or a jump to the
 * group's heading, and paints the same rows onto paper. Printing reuses the view's own delegates,
 * column widths and collapsed state: print() walks the rows and breaks the pages, and printRow()
 * lays out the cells of one row.
 */
#include "help/view/results/LXOutlineView.h"

#include "help/view/results/LXLevelIndicatorCell.h"
#include "help/view/results/SearchResultsModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPagedPaintDevice>
#include <QPainter>

namespace vandrel {

LXOutlineView::LXOutlineView(SearchResultsModel& model, QWidget* parent) : QTreeView(parent) {
    // The model comes first, because the header has no sections to size before it. The view does
    // not own it.
    setModel(&model);
    setItemDelegate(new TruncatingCell(this));
    setItemDelegateForColumn(SearchResultsModel::RelevanceColumn, new LXLevelIndicatorCell(this));
    setFrameShape(NoFrame);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A digit 7 pixels wide makes the book column 140 and the relevance column 77; the title takes
    // the rest.
    const int digit = fontMetrics().horizontalAdvance(u'0');
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(SearchResultsModel::TitleColumn, QHeaderView::Stretch);
    header()->resizeSection(SearchResultsModel::BookColumn, 20 * digit);
    header()->resizeSection(SearchResultsModel::RelevanceColumn, 11 * digit);
}

QModelIndex LXOutlineView::selectedRow() const {
    return selectedIndexes().value(0).siblingAtColumn(SearchResultsModel::TitleColumn);
}

void LXOutlineView::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // Valid only for a row under a heading. A heading has no parent, so plain Left on it gets the
    // tree's usual handling.
    const QModelIndex group = selectedRow().parent();
    if (control && event->key() == Qt::Key_Left) {
        Q_EMIT goBackRequested();
    } else if (control && event->key() == Qt::Key_Right) {
        Q_EMIT goForwardRequested();
    } else if (event->key() == Qt::Key_Left && group.isValid()) {
        setCurrentIndex(group);
        collapse(group);
    } else {
        QTreeView::keyPressEvent(event);
        return;
    }
    QTreeView::keyPressEvent(event);
    // Passed on, the key would move the help view through the history a second time.
    event->accept();
}

void LXOutlineView::print(QPagedPaintDevice& pages) const {
    // Each side gets the larger of its own margin and 36 points, half an inch: 20 becomes 36, and
    // 50 stays.
    const QMarginsF leastMargins(36, 36, 36, 36);
    pages.setPageMargins(pages.pageLayout().margins(QPageLayout::Point) | leastMargins,
                         QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&pages))
        return;
    // Rows are laid out in the screen's units, and keep their size on paper.
    const qreal scale = static_cast<qreal>(pages.logicalDpiY()) / logicalDpiY();
    // 1200 dots per inch against a screen's 96 gives 12.5, so a page 10000 dots wide counts as 800
    // units.
    painter.scale(scale, scale);
    const QSize page = QSize(pages.width(), pages.height()) / scale;

    QRect rect(0, 0, page.width(), sizeHintForRow(0));
    for (QModelIndex row = model()->index(0, 0); row.isValid(); row = indexBelow(row)) {
        // Rows are not split: on a page 100 high with rows of 30, the fourth would end at 119, so
        // it starts a new page.
        if (rect.bottom() >= page.height()) {
            pages.newPage();
            rect.moveTop(0);
        }
        printRow(painter, row, rect);
        rect.translate(0, rect.height());
    }
}

void LXOutlineView::printRow(QPainter& painter, const QModelIndex& row, const QRect& rect) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // In pixels, since a size in points would grow with the device's resolution and again with the
    // painter's scale.
    option.font.setPixelSize(fontInfo().pixelSize());
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::Highlight, Qt::darkGray);

    const int indent = row.parent().isValid() ? indentation() : 0;
    int right = rect.width();
    // Goes from the right, since the title, column 0, takes what the others leave. In a width of
    // 500 with columns of 77 and 140 it ends at 283, or at 423 when the book column is hidden.
    for (int column = SearchResultsModel::ColumnCount - 1; column >= 0; --column) {
        if (isColumnHidden(column))
            continue;
        const int left =
            column == SearchResultsModel::TitleColumn ? indent : right - columnWidth(column);
        option.rect = QRect(left, rect.top(), right - left, rect.height());
        const QModelIndex cell = row.siblingAtColumn(column);
        itemDelegateForIndex(cell)->paint(&painter, option, cell);
        right = left;
    }
}

} // namespace vandrel
