#pragma once

#include "presentation/common/ring_painter.h"

#include <QWidget>

namespace kibu {

// A square with the ring painted behind a centred child; progress is the fraction of the period
// already gone, clamped to 0..1.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(double progress, QWidget* child = nullptr, int size = 150,
                          double strokeWidth = 11.0, QWidget* parent = nullptr);

    void setProgress(double progress);
    double progress() const { return progress_; }
    QWidget* child() const { return child_; }

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RingPainter painterFor() const;

    double progress_ = 0.0;
    QWidget* child_;
    int size_;
    double strokeWidth_;
};

} // namespace kibu
