#include "platform/linux/qt_tray_icon.h"
#include "platform/linux/qt_window_manager.h"
#include "support/events.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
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
    actions[4]->menu()->actions().at(0)->trigger();
    EXPECT_EQ(clicked, (QStringList{"start", "away_10"}));

    // Filled again: the old entries go.
    QtTrayIcon::fillMenu(menu, {start}, [](const QString&) {});
    EXPECT_EQ(menu.actions().size(), 1);
}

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
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.geometry(), QRect(area.right() + 1 - 440, area.top(), 440, 150));

    wm.setResizable(true);
    wm.setFullScreen(true);
    EXPECT_TRUE(wm.isFullScreen());
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    wm.focus();
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));

    wm.setFullScreen(false);
    EXPECT_FALSE(wm.isFullScreen());
    drainEvents();
    EXPECT_EQ(recorder.leaves, 1);
    wm.removeListener(&recorder);
}

} // namespace
} // namespace kibu::test
