#pragma once

#include <QSize>
#include <QWidget>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

namespace kibu {

// Shows a content widget magnified or shrunk by a factor picked from the space the box gets.
// The content stays a live widget: clicks land where it is drawn, Tab walks its controls,
// screen readers find them under the box, and QWidget::render of the box (the screen mirror's
// picture) draws it as shown. The content is laid out at the box's size divided by the scale,
// from the top-left corner, and clipped to the box. Inside it, a widget's window() is the
// box's own holder, not the real window: reach the window through the box.
class ScaledBox : public QWidget {
    Q_OBJECT
public:
    ~ScaledBox() override;

    QWidget* content() const { return content_; }
    // The factor in effect; 1 until the box has a size.
    double scale() const { return scale_; }
    // For a content that paints every pixel of itself in an opaque colour: what lies under the
    // box is then not painted again at each of the content's repaints. The box paints the app's
    // background where the magnified content stops short of its edge (a fraction of a pixel).
    void setOpaqueContent();

protected:
    // The box takes ownership of content.
    ScaledBox(QWidget* content, QWidget* parent);
    // The factor for a box of this size.
    virtual double scaleFor(QSize available) const = 0;
    // Lays the content out again for the current size.
    void relayout();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(QWidget* root);

    QWidget* content_;
    QGraphicsScene* scene_;
    QGraphicsView* view_;
    QGraphicsProxyWidget* proxy_;
    double scale_ = 1.0;
    bool relayingOut_ = false;
};

// Shrinks its content to fit the space it gets, never magnifies it: a big number or a card that
// must stay whole in a small window.
class FitBox : public ScaledBox {
    Q_OBJECT
public:
    explicit FitBox(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {1, 1}; }

    // min(1, available / natural) on the tighter axis; natural: what the content asks for.
    static double fitScale(QSize available, QSize natural);

protected:
    double scaleFor(QSize available) const override;
};

// The break screen's magnifier: a 1280 x 800 design canvas grown with the screen, by
// min(width / 1280, height / 800) clamped to 1..2. At 1 the content simply fills the box.
class ScaledToScreen : public ScaledBox {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{1280, 800};

    explicit ScaledToScreen(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override { return kDesignSize; }
    QSize minimumSizeHint() const override { return {1, 1}; }

    static double scaleForScreen(QSize available);

protected:
    double scaleFor(QSize available) const override { return scaleForScreen(available); }
};

} // namespace kibu
