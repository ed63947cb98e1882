#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace vandrel {

/// A small wheel that spins while something is under way. Stopped, it is blank but keeps its place.
class ProgressIndicator : public QWidget {
    Q_OBJECT

public:
    explicit ProgressIndicator(QWidget* parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation _degrees;
};

} // namespace vandrel
