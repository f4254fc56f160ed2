// The window service over the real Qt window: which window has the focus after the pages
// change, and what counts as the window losing it.
#include "core/route/app_router.h"
#include "platform/linux/qt_window_manager.h"
#include "platform/tray_availability.h"
#include "services/service_fixture.h"
#include "services/window_service.h"
#include "support/fake_shell.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu::test {
namespace {

class WindowFocusTest : public ServiceFixture {
protected:
    WindowFocusTest()
        : router(AppRouter::create([this] { return settings.load().onboardingDone; })) {
        save({.onboardingDone = true});
        host.setHandler(QStringLiteral("kibu/screens"),
                        [](MethodCall) -> QCoro::Task<QVariant> { co_return QVariant(); });
        // Something to hold the focus, as every page has.
        auto* column = new QVBoxLayout(&frame);
        column->addWidget(new QPushButton(QStringLiteral("First")));
        column->addWidget(new QPushButton(QStringLiteral("Second")));
        awaitSync(service.init());
    }

    ~WindowFocusTest() override { frame.hide(); }

    void settle() {
        for (int i = 0; i < 3; ++i) {
            drainEvents();
            awaitSync(service.idle());
        }
        drainEvents();
    }

    void go(const QString& path) {
        router->go(path);
        settle();
    }

    bool refusesFocus() const {
        return frame.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ||
               (frame.windowHandle() &&
                frame.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }

    std::unique_ptr<AppRouter> router;
    QWidget frame;
    QtWindowManager wm{frame};
    FakeTrayIcon tray;
    FixedTrayAvailability trayAvailability{true};
    FakeWaterPrompts water;
    WindowService service{engine, *router, settings, water,
                          WindowPlatform{wm, tray, host, clock, nullptr, &trayAvailability}};
};

TEST_F(WindowFocusTest, OnlyACardRefusesTheFocusAndAPageChangeKeepsTheWindowActive) {
    awaitSync(service.showPopover(std::nullopt, QStringLiteral("/")));
    settle();
    ASSERT_TRUE(frame.isActiveWindow());

    // The heads-up card over the timer page refuses the focus while it is up.
    service.onTimerState(TimerWorking{seconds(61)});
    service.onTimerState(TimerWarning{seconds(60)});
    settle();
    ASSERT_EQ(router->currentPath(), "/heads-up");
    EXPECT_TRUE(refusesFocus()) << "a card";

    // The timer page it hands back is shown without activation but takes the focus again.
    awaitSync(service.dismissHeadsUp());
    settle();
    ASSERT_EQ(router->currentPath(), "/");
    EXPECT_FALSE(refusesFocus()) << "the timer page given back after the card";

    // The user turns to the page and opens Settings, then goes back: each page change maps the
    // window again as another kind, and the window stays the active one.
    frame.activateWindow();
    drainEvents();
    ASSERT_TRUE(frame.isActiveWindow());
    for (const char* path : {"/settings", "/", "/stats"}) {
        go(QString::fromLatin1(path));
        EXPECT_FALSE(refusesFocus()) << path;
        EXPECT_TRUE(frame.isActiveWindow()) << path;
        EXPECT_EQ(QApplication::activeWindow(), &frame) << path;
    }
}

TEST_F(WindowFocusTest, ADialogOfItsOwnIsNoBlurAndBackThenShowsTheTimerPage) {
    // Even the timer popover, which goes when the focus leaves it, stays under its own dialog.
    awaitSync(service.showPopover(std::nullopt, QStringLiteral("/")));
    settle();
    {
        QDialog dialog(&frame);
        dialog.show();
        dialog.activateWindow();
        drainEvents();
        ASSERT_EQ(QApplication::activeWindow(), &dialog);
        settle();
        EXPECT_TRUE(frame.isVisible()) << "the popover went when its own dialog took the focus";
    }
    frame.activateWindow();
    go(QStringLiteral("/stats"));
    ASSERT_TRUE(frame.isActiveWindow());

    // The export's folder dialog, then its "Replace files?" question: each takes the focus and
    // gives it back when answered.
    for (int i = 0; i < 2; ++i) {
        QDialog dialog(&frame);
        dialog.show();
        dialog.activateWindow();
        drainEvents();
        ASSERT_EQ(QApplication::activeWindow(), &dialog);
        dialog.accept();
        frame.activateWindow();
        drainEvents();
    }
    go(QStringLiteral("/")); // Back
    EXPECT_EQ(router->currentPath(), "/");
    EXPECT_TRUE(frame.isVisible()) << "Back after the export hid the window";

    // About from the timer page's menu, then Back.
    QMenu menu(&frame);
    QAction* about = menu.addAction(QStringLiteral("About Kibu"));
    QObject::connect(about, &QAction::triggered, [this] { router->go(QStringLiteral("/about")); });
    menu.popup(frame.mapToGlobal(QPoint(10, 10)));
    drainEvents();
    about->trigger();
    menu.close();
    settle();
    ASSERT_EQ(router->currentPath(), "/about");
    go(QStringLiteral("/"));
    EXPECT_TRUE(frame.isVisible()) << "Back from About hid the window";

    // Another program's window taking the focus still puts the timer popover away.
    QWidget other;
    other.show();
    other.activateWindow();
    drainEvents();
    settle();
    EXPECT_FALSE(frame.isVisible()) << "a real blur";
}

} // namespace
} // namespace kibu::test
