#pragma once

namespace kibu {

// The window manager of the app's single top-level window, as far as its title bar needs it.
// The window service adds the placement and mode operations when it takes the window over.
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
};

} // namespace kibu
