#pragma once

#include "platform/window_manager.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace kibu {

class LayerCard;

// Makes a top-level window of Kibu read as a window to screen readers.
void markAccessibleWindow(QWidget& window);

// The window manager over one frameless top-level QWidget (the app frame).
class QtWindowManager final : public QObject, public WindowManager {
public:
    explicit QtWindowManager(QWidget& window);
    ~QtWindowManager() override;

    void startDragging() override;
    bool isMaximized() const override;
    void maximize() override;
    void unmaximize() override;
    void close() override;

    void addListener(WindowListener* listener) override;
    void removeListener(WindowListener* listener) override;
    void prepare(const WindowOptions& options) override;
    void setPreventClose(bool on) override { preventClose_ = on; }
    void setWindowButtonsVisible(bool visible) override;
    void setResizable(bool on) override;
    void setAlwaysOnTop(bool on) override;
    void setSize(QSizeF size) override;
    void setPosition(QPointF position) override;
    void setBounds(QRectF bounds) override;
    QRectF bounds() const override;
    void center() override;
    void alignTopRight() override;
    void show(bool activate) override;
    void hide() override;
    void focus() override;
    bool isVisible() const override;
    bool isFocused() const override;
    bool isFullScreen() const override;
    void setFullScreen(bool on) override;
    void setBackgroundColor(std::uint32_t rgb) override;
    void setSkipTaskbar(bool on) override;
    QRectF screenWorkArea() const override { return QRectF(workArea()); }
    double firstScreenHeight() const override;
    QRectF screenGeometryAt(QPointF point) const override;

    bool windowButtonsVisible() const { return buttonsVisible_; }
    bool isResizable() const { return resizable_; }
    bool isAlwaysOnTop() const { return flags_.testFlag(Qt::WindowStaysOnTopHint); }
    QColor backgroundColor() const { return background_; }
    // Whether the window shows as a layer-shell card (Wayland compositors that offer it).
    bool isLayerCard() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFlags(Qt::WindowFlags flags);
    // Watches the native window too: mouse presses and moves reach it before any child.
    void watchHandle();
    bool handleWindowEvent(QEvent* event);
    // The edges a press at this window position would drag; none unless resizable.
    Qt::Edges edgesAt(QPointF position) const;
    void notifyLeaveFullScreen();
    // Whether the focus went to a dialog of this window: that is no blur.
    bool ownWindowActive() const;
    // X says the focus went to another program, whatever Qt makes of it.
    void focusLost();
    // The work area of the screen under the pointer, else of the primary screen.
    QRect workArea() const;

    QPointer<QWidget> window_;
    QPointer<QWindow> watchedHandle_;
    Qt::Edges resizeCursorEdges_;
    std::vector<WindowListener*> listeners_;
    Qt::WindowFlags flags_;
    bool preventClose_ = false;
    bool buttonsVisible_ = false;
    bool resizable_ = false;
    bool fullScreen_ = false;
    bool remapping_ = false; // mapped again as another kind of window, focus kept
    QColor background_{0xFF, 0xF7, 0xE6};
    // Set by alignTopRight until another placement: a card shown without activation then goes
    // to the corner as a layer surface where the compositor offers layer-shell.
    bool topRight_ = false;
    std::unique_ptr<LayerCard> layerCard_;
};

} // namespace kibu
