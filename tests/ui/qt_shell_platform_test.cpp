/*
 * Checks the Qt tray icon and window manager against real Qt objects, reading back menu actions,
 * window flags, geometry and cursors. The tray tests turn a menu model into a QMenu, trigger its
 * actions and look at which keys come out. The window tests wrap a bare QWidget in a manager,
 * drive it through calls or synthetic input events, and count what a listener hears. Some effects
 * are read after drainEvents, because they may arrive through the event queue. Listeners are
 * removed before they go out of scope, as they are destroyed ahead of the object they were added
 * to.
 */
#include "platform/linux/qt_tray_icon.h"
#include "platform/linux/qt_window_manager.h"
#include "support/events.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWindow>
#include <gtest/gtest.h>

namespace kibu::test {
namespace {

TEST(QtTrayIconTest, MenuModelBecomesAQMenu) {
    TrayMenuItem start{QStringLiteral("start"), TrayMenuItem::Type::normal,
                       QStringLiteral("Start")};
    TrayMenuItem pause{QStringLiteral("pause"), TrayMenuItem::Type::normal,
                       QStringLiteral("Pause")};
    pause.disabled = true;
    TrayMenuItem sep;
    sep.type = TrayMenuItem::Type::separator;
    TrayMenuItem dnd{QStringLiteral("dnd"), TrayMenuItem::Type::checkbox, QStringLiteral("DND")};
    dnd.checked = true;
    TrayMenuItem away;
    away.type = TrayMenuItem::Type::submenu;
    away.label = QStringLiteral("Step away");
    away.submenu = {
        {QStringLiteral("away_10"), TrayMenuItem::Type::normal, QStringLiteral("10 minutes")}};

    QMenu menu;
    QStringList clicked;
    // The callback receives an entry's key, not its label, so texts can change without touching
    // the code that handles clicks.
    QtTrayIcon::fillMenu(menu, {start, pause, sep, dnd, away},
                         [&clicked](const QString& key) { clicked << key; });
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->text(), "Start");
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_TRUE(actions[3]->isCheckable());
    EXPECT_TRUE(actions[3]->isChecked());
    ASSERT_NE(actions[4]->menu(), nullptr);
    EXPECT_EQ(actions[4]->text(), "Step away");

    actions[0]->trigger();
    // An entry inside a submenu reports through the same callback, with its own key and no trace
    // of the parent entry.
    actions[4]->menu()->actions().at(0)->trigger();
    EXPECT_EQ(clicked, (QStringList{"start", "away_10"}));

    // Filled again: the old entries go.
    QtTrayIcon::fillMenu(menu, {start}, [](const QString&) {});
    EXPECT_EQ(menu.actions().size(), 1);
}

// A listener that destroys the icon from its click handler, as quitting does.
class DestroyingListener : public TrayListener {
public:
    explicit DestroyingListener(QtTrayIcon& tray)
        : tray_(tray) {}
    // The key is recorded before destroy(), so the listener does not depend on the reference
    // staying valid once the icon is torn down.
    void onTrayMenuItemClick(const QString& key) override {
        clicked << key;
        tray_.destroy();
    }
    QStringList clicked;

private:
    QtTrayIcon& tray_;
};

TEST(QtTrayIconTest, AMenuClickReachesListenersOnceDeliveredSoTheyMayDestroyTheIcon) {
    QtTrayIcon tray;
    DestroyingListener listener(tray);
    tray.addListener(&listener);
    tray.setContextMenu(
        {{QStringLiteral("quit"), TrayMenuItem::Type::normal, QStringLiteral("Quit")}});
    QAction* quit = tray.menu()->actions().at(0);
    // trigger() emits synchronously. If the listener ran inside it, destroy() would tear down the
    // menu while its own action is still emitting, so the click has to wait in the event queue.
    // The empty list right after this call and the filled one after drainEvents show both halves.
    quit->trigger();
    EXPECT_TRUE(listener.clicked.isEmpty()) << "handed on while the action was still emitting";
    drainEvents();
    EXPECT_EQ(listener.clicked, QStringList{"quit"});
    EXPECT_FALSE(tray.systemTrayIcon()->isVisible());
    tray.setContextMenu({}); // ignored once destroyed
    tray.removeListener(&listener);
}

TEST(QtTrayIconTest, RebuildsUpdateTheOpenMenuInPlaceAndLeaveNoSubmenusBehind) {
    // Builds menus of one shape in which the first label and the check mark are the parts that
    // vary, so two results can be matched entry by entry.
    const auto model = [](const QString& label, bool checked) {
        TrayMenuItem first{QStringLiteral("toggle"), TrayMenuItem::Type::normal, label};
        TrayMenuItem dnd{QStringLiteral("dnd"), TrayMenuItem::Type::checkbox,
                         QStringLiteral("Do Not Disturb")};
        dnd.checked = checked;
        TrayMenuItem away;
        away.type = TrayMenuItem::Type::submenu;
        away.label = QStringLiteral("Step away");
        away.submenu = {
            {QStringLiteral("away_10"), TrayMenuItem::Type::normal, QStringLiteral("10 minutes")}};
        return TrayMenu{first, dnd, away};
    };
    QMenu menu;
    QStringList clicked;
    const auto onClick = [&clicked](const QString& key) { clicked << key; };
    QtTrayIcon::fillMenu(menu, model(QStringLiteral("Start"), false), onClick);
    // This is a list of pointers, so the later comparison holds only if the very same QAction
    // objects survive, which is what keeps a menu that is open on screen intact.
    const QList<QAction*> before = menu.actions();
    QtTrayIcon::fillMenu(menu, model(QStringLiteral("Stop"), true), onClick);
    EXPECT_EQ(menu.actions(), before) << "same entries: updated, not rebuilt";
    EXPECT_EQ(menu.actions()[0]->text(), "Stop");
    EXPECT_TRUE(menu.actions()[1]->isChecked());

    // Rebuilt many times over with another shape: no submenu piles up.
    for (int i = 0; i < 50; ++i) {
        TrayMenu other = model(QStringLiteral("Start"), false);
        // Even rounds have the submenu and odd ones lack it, so it is created and dropped again
        // and again. The last round, 49, is odd and ends with two entries.
        if (i % 2)
            other.pop_back();
        QtTrayIcon::fillMenu(menu, other, onClick);
    }
    // Dropped submenus go through deleteLater, which the event loop runs at its top level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaked submenus would remain as direct children of the menu, about 25 of them after 50
    // rounds.
    EXPECT_LE(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
    // The surviving first entry must still be wired to the callback after the rebuilds.
    menu.actions()[0]->trigger();
    EXPECT_EQ(clicked.last(), "toggle");
}

TEST(QtTrayIconTest, TheMenuHasANameForScreenReaders) {
    QtTrayIcon tray;
    EXPECT_EQ(tray.menu()->accessibleName(), "Kibu");
}

// Counts window events so that a test can tell one delivery from none or from a repeated one.
class Recorder : public WindowListener {
public:
    void onWindowClose() override { ++closes; }
    void onWindowLeaveFullScreen() override { ++leaves; }
    int closes = 0;
    int leaves = 0;
};

TEST(QtWindowManagerTest, CloseIsAnEventWhilePrevented) {
    QWidget window;
    QtWindowManager wm(window);
    Recorder recorder;
    wm.addListener(&recorder);
    wm.setPreventClose(true);
    wm.show(true);
    // With prevention on, close() turns into a notification and the window stays up, leaving the
    // decision to the listener.
    wm.close();
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_TRUE(window.isVisible());
    wm.removeListener(&recorder);
}

TEST(QtWindowManagerTest, CardsRefuseTheFocusAndFullScreenCoversTheScreen) {
    QWidget window;
    QtWindowManager wm(window);
    Recorder recorder;
    wm.addListener(&recorder);
    wm.setResizable(false);
    wm.setSize(QSizeF(440, 150));
    wm.alignTopRight();
    wm.show(false);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // Without a layer-shell compositor the card stays a window the window manager handles.
    EXPECT_FALSE(wm.isLayerCard());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::BypassWindowManagerHint));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Clear of the work area's top and right edges.
    const int margin = WindowManager::kCornerMargin;
    EXPECT_GT(margin, 0);
    // QRect::right() is the last pixel inside, so the edge itself is right() + 1. In a work area
    // 800 px wide starting at 0, a margin of 10 would give x = 799 + 1 - 10 - 440 = 350.
    EXPECT_EQ(window.geometry(),
              QRect(area.right() + 1 - margin - 440, area.top() + margin, 440, 150));

    wm.setResizable(true);
    wm.setFullScreen(true);
    EXPECT_TRUE(wm.isFullScreen());
    // Full screen takes the screen's whole geometry, including panels that availableGeometry()
    // leaves out.
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    // The window was shown with show(false) and still carries the refusing flag, so focus() has to
    // clear it.
    wm.focus();
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

    wm.setFullScreen(false);
    EXPECT_FALSE(wm.isFullScreen());
    drainEvents();
    EXPECT_EQ(recorder.leaves, 1);
    wm.removeListener(&recorder);
}

// Sends the press to the QWindow rather than the widget, which is where input from the platform
// enters, so code watching the window handle sees it too.
void press(QWindow* window, QPointF at) {
    QMouseEvent event(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

TEST(QtWindowManagerTest, ACardRefusesTheFocusOnlyUntilItIsClicked) {
    QWidget window;
    QtWindowManager wm(window);
    wm.setSize(QSizeF(360, 600));
    wm.show(false);
    ASSERT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // The handle exists once the window has been shown, and press() needs it.
    ASSERT_NE(window.windowHandle(), nullptr);
    press(window.windowHandle(), QPointF(100, 100));
    drainEvents();
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // The widget and its QWindow hold separate copies of the flags. Both are checked, because the
    // platform acts on the window's copy.
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window.isActiveWindow());
}

TEST(QtWindowManagerTest, EscapeClosesLikeTheCloseControlButNotInFullScreen) {
    QWidget window;
    QtWindowManager wm(window);
    Recorder recorder;
    wm.addListener(&recorder);
    // Keeps the window open after the first Escape, so that the same window can be tried again in
    // full screen.
    wm.setPreventClose(true);
    wm.show(true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    EXPECT_EQ(recorder.closes, 1);
    wm.setResizable(true);
    wm.setFullScreen(true);
    QCoreApplication::sendEvent(&window, &escape);
    EXPECT_EQ(recorder.closes, 1) << "the break screen stays";
    wm.removeListener(&recorder);
}

TEST(QtWindowManagerTest, EdgesOfAResizableWindowShowTheResizeCursor) {
    QWidget window;
    QtWindowManager wm(window);
    wm.setResizable(true);
    wm.setSize(QSizeF(840, 640));
    wm.show(true);
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    const auto hover = [&](QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, handle->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        // Without WA_SetCursor the widget has no cursor of its own and cursor() would give an
        // inherited one, so that case counts as the plain arrow.
        return window.testAttribute(Qt::WA_SetCursor) ? window.cursor().shape() : Qt::ArrowCursor;
    };
    // In a window of 840 x 640 this point is 3 px from the right and bottom edges, so it counts as
    // the corner. The points below try the left edge, the bottom edge, the top right corner and
    // the middle.
    EXPECT_EQ(hover(QPointF(837, 637)), Qt::SizeFDiagCursor);
    EXPECT_EQ(hover(QPointF(2, 300)), Qt::SizeHorCursor);
    EXPECT_EQ(hover(QPointF(400, 638)), Qt::SizeVerCursor);
    EXPECT_EQ(hover(QPointF(837, 2)), Qt::SizeBDiagCursor);
    EXPECT_EQ(hover(QPointF(400, 300)), Qt::ArrowCursor);
    wm.setResizable(false);
    EXPECT_EQ(hover(QPointF(837, 637)), Qt::ArrowCursor) << "a fixed page has no edges";
}

TEST(QtWindowManagerTest, TheWindowReadsAsAWindow) {
    QWidget window;
    QtWindowManager wm(window);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window);
}

TEST(QtWindowManagerTest, OnlyNormalWindowsAreInTheTaskbar) {
    QWidget window;
    QtWindowManager wm(window);
    wm.setSkipTaskbar(true);
    wm.show(true);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    // Qt hides a window when its type changes, so the manager has to show it again. The frameless
    // flag must also be carried over, since setting window flags replaces the whole set.
    wm.setSkipTaskbar(false);
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_TRUE(window.isVisible()) << "mapped again as the new kind";
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

} // namespace
} // namespace kibu::test
