/*
 * Gives the tests of the timer's screens a service registry they can steer. SetUp fills the
 * registry over a temporary home, then puts fakes in place of the clock, the timer source, the
 * window and the desktop links. The fixture shares ownership of those fakes, so a test can change
 * or read them while the services use them. Pages and the engine must be asked for only after
 * SetUp.
 */
#pragma once

#include "core/await_sync.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/water_repository.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "platform/desktop_links.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_shell.h"
#include "support/fake_timer_source.h"
#include "support/temp_home.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace kibu::test {

// A clipboard that keeps what it was given, or refuses it.
class FakeClipboardLinks final : public DesktopLinks {
public:
    QCoro::Task<void> openUrl(QUrl) override { co_return; }
    // The throw happens inside a coroutine, so it reaches whoever awaits the task. A refused copy
    // leaves the earlier clipboard text as it was.
    QCoro::Task<void> copyText(QString text) override {
        if (refuse)
            throw std::runtime_error("the clipboard did not take the text");
        clipboard = text;
        co_return;
    }
    QString clipboard;
    bool refuse = false;
};

// The real registry over a temporary home, with hand-driven time, a fake window and a fake
// clipboard: what the timer's screens are built from.
class TimerScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        awaitSync(setupServiceLocator(locator, {home.filePath(QStringLiteral("preferences.json")),
                                                home.filePath(QStringLiteral("docs"))}));
        // Replaced before anything is built from them.
        locator.registerInstance<Clock>(clock);
        locator.registerInstance<TimerSource>(timers);
        locator.registerInstance<WindowManager>(window);
        locator.registerInstance<DesktopLinks>(links);
    }

    TimerEngine& engine() { return locator.get<TimerEngine>(); }

    void save(const SettingsChanges& changes) {
        SettingsRepository& settings = locator.get<SettingsRepository>();
        // Starts from the settings on record, so a test names only the fields it wants changed.
        awaitSync(settings.save(settings.load().copyWith(changes)));
        drainEvents();
    }

    // One tick is one second of the engine's time: 600 take 50:00 to 40:00. The fake clock is not
    // moved here.
    void tickEngine(int n) {
        for (int i = 0; i < n; ++i)
            engine().tick();
        drainEvents();
    }

    static void click(QPushButton* button) {
        // click() on a disabled button is silently ignored, so this reports it. The assertion
        // leaves only this helper; the test itself goes on.
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        button->click();
        drainEvents();
    }

    // Declared before the registry and so destroyed after it: the files outlive the services that
    // use them.
    TempHome home;
    ServiceLocator locator;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeTimerSource> timers = std::make_shared<FakeTimerSource>();
    std::shared_ptr<FakeShellWindow> window = std::make_shared<FakeShellWindow>();
    std::shared_ptr<FakeClipboardLinks> links = std::make_shared<FakeClipboardLinks>();
};

} // namespace kibu::test
