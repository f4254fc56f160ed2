#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>

namespace kibu {

// What the window tells its owner. Each handler is called on the UI thread.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void onWindowBlur() {}
    // The close button, while prevent-close is on.
    virtual void onWindowClose() {}
    virtual void onWindowLeaveFullScreen() {}
};

// How the window looks once it is ready to be shown.
struct WindowOptions {
    QSizeF size{360, 600};
    std::uint32_t background = 0xFFF7E6; // 0xRRGGBB
    bool skipTaskbar = true;
    bool windowButtonsVisible = false;
};

// The window manager of the app's single frameless top-level window. Sizes and positions are
// logical pixels.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    // Hands the window to the system's own move, following the pointer until release.
    virtual void startDragging() = 0;
    virtual bool isMaximized() const = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    // Asks for the window to close; the window service decides what closing means.
    virtual void close() = 0;

    // The operations the window service drives. The defaults do nothing, so that a title-bar
    // fake need not know them.
    virtual void addListener(WindowListener*) {}
    virtual void removeListener(WindowListener*) {}
    // Applies the options: title bar hidden, not full screen, not maximised or minimised,
    // the size, the background colour and skip-taskbar.
    virtual void prepare(const WindowOptions&) {}
    virtual void setPreventClose(bool) {}
    // The title bar is always hidden; only the window buttons come and go.
    virtual void setWindowButtonsVisible(bool) {}
    virtual void setResizable(bool) {}
    virtual void setAlwaysOnTop(bool) {}
    virtual void setSize(QSizeF) {}
    virtual void setPosition(QPointF) {}
    virtual void setBounds(QRectF) {}
    virtual QRectF bounds() const { return {}; }
    // Both on the work area of the screen under the pointer, else of the primary screen.
    virtual void center() {}
    // A card in the top-right corner stands this far (logical pixels) from the work area's top
    // and right edges, clear of the screen's edge and of panels.
    static constexpr int kCornerMargin = 16;
    virtual void alignTopRight() {}
    // activate false: shown without taking the focus.
    virtual void show(bool /*activate*/) {}
    virtual void hide() {}
    virtual void focus() {}
    virtual bool isVisible() const { return false; }
    virtual bool isFocused() const { return false; }
    virtual bool isFullScreen() const { return false; }
    virtual void setFullScreen(bool) {}
    virtual void setBackgroundColor(std::uint32_t /*rgb*/) {}
    virtual void setSkipTaskbar(bool) {}
    // The work area that centring and top-right alignment use; empty when unknown.
    virtual QRectF screenWorkArea() const { return {}; }
    // Height of the first display in logical pixels.
    virtual double firstScreenHeight() const { return 0; }
    // The geometry of the display that holds this point, logical pixels; empty when none does.
    virtual QRectF screenGeometryAt(QPointF /*point*/) const { return {}; }
};

} // namespace kibu
