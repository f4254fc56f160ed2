#pragma once

#include "core/theme/custom_colors.h"

#include <QWidget>
#include <vector>

namespace kibu {

class Transition;

// Progress through a few steps: pill dots, done ones in navy (lifted on dark), the current one wide
// in accent, those to come in sand. The row is only as wide as its dots.
class SegmentDots : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 10;
    static constexpr int kDotWidth = 10;
    static constexpr int kCurrentWidth = 26;
    static constexpr int kGap = 6;

    SegmentDots(int count, int current, QWidget* parent = nullptr);

    // A new count or current step; widths and colours ease over 200 ms.
    void set(int count, int current);
    int count() const { return count_; }
    int current() const { return current_; }

    // A dot as it is drawn now.
    struct Dot {
        double width;
        Argb color;
    };
    std::vector<Dot> dots() const;
    static Dot targetDot(int index, int current, Argb doneColor = fixed_colors::navy,
                         Argb pendingColor = fixed_colors::sand);
    // Navy, lifted towards the text colour on the dark palette, where plain navy would vanish
    // into the surface.
    Argb doneColor() const;
    // Quieter than the done dots in either palette.
    Argb pendingColor() const;

    void finishAnimation();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_;
    int current_;
    std::vector<Dot> from_; // the dots as drawn when the last change began
    Transition* transition_;
};

} // namespace kibu
