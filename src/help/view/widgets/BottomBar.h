#pragma once

#include <QHBoxLayout>
#include <QWidget>

namespace vandrel {

/// A row of controls below a window's content, set off from it by a thin line.
class BottomBar : public QWidget {
    Q_OBJECT

public:
    explicit BottomBar(QWidget* parent = nullptr);

    QHBoxLayout& row() const { return *_row; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* _row;
};

} // namespace vandrel
