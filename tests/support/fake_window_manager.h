/*
 * Stands in for the window manager by counting requests and keeping a maximized flag that
 * maximize() and unmaximize() set. isMaximized() reads that flag back, so code that toggles on it
 * sees the effect of its own earlier call.
 */
#pragma once

#include "platform/window_manager.h"

namespace kibu::test {

// Records what the title bar asked of the window manager.
class FakeWindowManager : public WindowManager {
public:
    void startDragging() override { ++dragStarts; }
    bool isMaximized() const override { return maximized; }
    void maximize() override {
        maximized = true;
        ++maximizeCalls;
    }
    void unmaximize() override {
        maximized = false;
        ++unmaximizeCalls;
    }
    void close() override { ++closeCalls; }

    bool maximized = false;
    int dragStarts = 0;
    int maximizeCalls = 0;
    int unmaximizeCalls = 0;
    int closeCalls = 0;
};

} // namespace kibu::test
