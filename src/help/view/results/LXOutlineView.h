#pragma once

#include <QTreeView>

class QPagedPaintDevice;

namespace vandrel {

class SearchResultsModel;

/// The outline of search results. Left collapses the selected row's group; with Control, Left and
/// Right move through the history.
class LXOutlineView : public QTreeView {
    Q_OBJECT

public:
    explicit LXOutlineView(SearchResultsModel& model, QWidget* parent = nullptr);

    /// The first cell of the selected row; invalid when none is selected.
    QModelIndex selectedRow() const;

    /// Paints the rows that are not collapsed away, dark on light, on as many pages as they take.
    void print(QPagedPaintDevice& pages) const;

Q_SIGNALS:
    void goBackRequested();
    void goForwardRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void printRow(QPainter& painter, const QModelIndex& row, const QRect& rect) const;
};

} // namespace vandrel
