/*
 * Fakes for the window, the tray icon, the desktop notices and the water prompts, for testing the
 * shell without a desktop. Calls from the services are kept in public fields, which a test reads
 * afterwards or sets beforehand to choose what the services will find. Events from the user's side
 * are raised by the test itself, for example with close(), blur() or the stored answer of a
 * notice, and go to the registered listeners or callbacks.
 */
#pragma once

#include "platform/card_notices.h"
#include "platform/tray_icon.h"
#include "platform/window_manager.h"
#include "services/water_prompts.h"

#include <QStringList>
#include <functional>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kibu::test {

// A window that keeps what it was told, on a 1920 x 1080 screen whose work area ends above a
// 40 px taskbar at the bottom.
class FakeShellWindow final : public WindowManager {
public:
    void startDragging() override {}
    bool isMaximized() const override { return false; }
    void maximize() override {}
    void unmaximize() override {}
    void close() override {
        // Only reports the wish to close. The window stays visible and preventClose is not
        // consulted, so the listeners decide what happens.
        for (auto* l : listeners)
            l->onWindowClose();
    }

    void addListener(WindowListener* l) override { listeners.push_back(l); }
    void removeListener(WindowListener* l) override {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
    }
    void prepare(const WindowOptions& o) override {
        ops << QStringLiteral("prepare");
        // Ends full screen without telling the listeners, unlike setFullScreen(false).
        fullScreen = false;
        rect.setSize(o.size);
        background = o.background;
        skipTaskbar = o.skipTaskbar;
        buttonsVisible = o.windowButtonsVisible;
    }
    void setPreventClose(bool on) override { preventClose = on; }
    void setWindowButtonsVisible(bool v) override { buttonsVisible = v; }
    void setResizable(bool on) override { resizable = on; }
    void setAlwaysOnTop(bool on) override { alwaysOnTop = on; }
    void setSize(QSizeF s) override {
        // Counts down one failure per call, and a failing call leaves the rectangle as it was.
        if (failSetSize > 0) {
            --failSetSize;
            throw std::runtime_error("the window went away");
        }
        rect.setSize(s);
    }
    void setPosition(QPointF p) override { rect.moveTopLeft(p); }
    void setBounds(QRectF b) override { rect = b; }
    QRectF bounds() const override { return rect; }
    void center() override {
        // The offset of the work area is part of the sum: a 360 high window in an area that starts
        // at y 24 and is 360 high stands at y 24, below the panel.
        rect.moveTopLeft(QPointF(workArea.x() + (workArea.width() - rect.width()) / 2,
                                 workArea.y() + (workArea.height() - rect.height()) / 2));
        ops << QStringLiteral("center");
    }
    void alignTopRight() override {
        rect.moveTopLeft(QPointF(workArea.right() - rect.width(), workArea.top()));
        ops << QStringLiteral("alignTopRight");
    }
    void show(bool activate) override {
        visible = true;
        // Showing without activation leaves the focus flag as it was; it does not clear it.
        if (activate)
            focused = true;
        ops << (activate ? QStringLiteral("show") : QStringLiteral("showInactive"));
    }
    void hide() override {
        visible = false;
        // The focus goes without a blur event. A test that needs one calls blur().
        focused = false;
        ops << QStringLiteral("hide");
    }
    void focus() override { focused = true; }
    bool isVisible() const override { return visible; }
    bool isFocused() const override { return focused; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override {
        const bool was = fullScreen;
        fullScreen = on;
        ops << (on ? QStringLiteral("fullScreen") : QStringLiteral("leaveFullScreen"));
        // Listeners hear only of a real change from full screen to normal. With
        // reportLeaveFullScreen off, a test gets a window that leaves full screen without saying
        // so.
        if (was && !on && reportLeaveFullScreen)
            for (auto* l : listeners)
                l->onWindowLeaveFullScreen();
    }
    void setBackgroundColor(std::uint32_t rgb) override { background = rgb; }
    void setSkipTaskbar(bool on) override { skipTaskbar = on; }
    QRectF screenWorkArea() const override { return workArea; }
    // Fixed, and not derived from screens: a test that changes the screens still gets 1080 here.
    double firstScreenHeight() const override { return 1080; }
    QRectF screenGeometryAt(QPointF point) const override {
        // The first match wins. Edges count as inside, so a point on the border of two screens
        // belongs to the one listed first, and a point on none gives an empty rectangle.
        for (const QRectF& screen : screens)
            if (screen.contains(point))
                return screen;
        return {};
    }

    void blur() {
        // Cleared before the listeners run, so isFocused() is already false for them.
        focused = false;
        for (auto* l : listeners)
            l->onWindowBlur();
    }

    // Not owned, and called in the order they were added. The loops walk this vector directly, so
    // a listener must not add or remove one during a call.
    std::vector<WindowListener*> listeners;
    QRectF workArea{0, 0, 1920, 1040};
    std::vector<QRectF> screens{QRectF(0, 0, 1920, 1080)};
    QRectF rect{0, 0, 100, 100};
    bool visible = false, focused = false, fullScreen = false, resizable = true;
    bool alwaysOnTop = false, buttonsVisible = true, preventClose = false, skipTaskbar = false;
    bool reportLeaveFullScreen = true;
    std::uint32_t background = 0;
    int failSetSize = 0;
    // Holds prepare, centring, alignment, show, hide and full screen changes in order. Sizes,
    // positions and flags leave no entry and are read from their fields.
    QStringList ops;
};

class FakeTrayIcon final : public TrayIcon {
public:
    void setIcon(const QString& path) override { icons << path; }
    void setToolTip(const QString& text) override { tooltips << text; }
    void setContextMenu(const TrayMenu& m) override {
        // Only the latest menu is kept; menuSets tells how often it was replaced.
        menu = m;
        ++menuSets;
    }
    void popUpContextMenu() override { ++popUps; }
    void showMessage(const QString& title, const QString& text) override {
        messages << title + QStringLiteral(": ") + text;
    }
    std::optional<QRectF> bounds() const override { return rect; }
    void addListener(TrayListener* l) override { listeners.push_back(l); }
    void removeListener(TrayListener* l) override {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
    }
    void destroy() override { destroyed = true; }

    // Empty until a test sets it, which stands for a tray that cannot tell where its icon is.
    std::optional<QRectF> rect;
    QStringList icons;
    QStringList tooltips;
    QStringList messages;
    TrayMenu menu;
    int menuSets = 0;
    int popUps = 0;
    bool destroyed = false;
    std::vector<TrayListener*> listeners;
};

// Desktop notices that record what was shown; they stand in for cards only when told to.
class FakeCardNotices final : public CardNotices {
public:
    bool standInForCards() const override { return standIn; }
    void show(const CardNotice& notice, std::function<void(const QString&)> onAction) override {
        shown.push_back(notice);
        // Calling answer with an action's id plays the user's press. A newer notice replaces the
        // callback of the one before.
        answer = std::move(onAction);
    }
    void withdraw() override {
        ++withdrawn;
        // After this, calling answer throws std::bad_function_call, so a test has to answer before
        // the notice is withdrawn. The record in shown stays.
        answer = nullptr;
    }
    bool standIn = false;
    std::vector<CardNotice> shown;
    int withdrawn = 0;
    std::function<void(const QString&)> answer;
};

class FakeWaterPrompts final : public WaterPrompts {
public:
    bool promptOpen() const override { return open; }
    Stream<bool>& promptChanges() override { return changes; }
    QCoro::Task<void> drink(std::int64_t ml) override {
        // Recorded as soon as the task runs, and it finishes without waiting for anything.
        drinks.push_back(ml);
        co_return;
    }
    void skip() override { ++skips; }
    void set(bool value) {
        // Sent even when the value is unchanged. The field is set first, so promptOpen() agrees
        // with the event.
        open = value;
        changes.add(value);
    }
    bool open = false;
    Stream<bool> changes;
    std::vector<std::int64_t> drinks;
    int skips = 0;
};

} // namespace kibu::test
