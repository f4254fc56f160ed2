#include "core/await_sync.h"
#include "di/service_locator_setup.h"
#include "platform/linux/linux_host.h"
#include "platform/method_channel.h"
#include "services/app_info_service.h"
#include "services/greeter.h"
#include "services/heads_up_watcher.h"
#include "services/idle_service.h"
#include "services/meeting_service.h"
#include "services/prompt_tracker.h"
#include "services/sound_service.h"
#include "services/startup_service.h"
#include "services/timer_engine.h"
#include "services/water_reminder_service.h"
#include "support/events.h"
#include "support/log_capture.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace kibu {
namespace {

// The registry builds every background service on the Linux back-ends, and they share one
// engine and one native host.
TEST(BackgroundWiringTest, ServicesComeUpOnTheLinuxBackEnds) {
    test::TempHome home;
    test::LogCapture log; // the idle source may be missing here; that is reported, not fatal
    ServiceLocator locator;
    awaitSync(setupServiceLocator(
        locator, {home.filePath(QStringLiteral("preferences.json")), home.filePath("Documents")}));
    LinuxHostOptions options;
    options.procScan.procRoot = home.filePath(QStringLiteral("no-proc"));
    registerLinuxPlatform(locator, options);

    locator.get<IdleService>().start();
    locator.get<SoundService>().start();
    locator.get<MeetingService>().start();
    locator.get<WaterReminderService>().start();
    locator.get<HeadsUpWatcher>().start();
    EXPECT_EQ(&locator.get<PromptTracker>(), &locator.get<PromptTracker>());
    EXPECT_TRUE(std::holds_alternative<TimerIdle>(locator.get<TimerEngine>().state()))
        << "nothing starts the timer at launch";

    // The call service reads the (empty) fake tree through the real handler.
    auto& host = locator.get<MethodChannelRegistry>();
    EXPECT_TRUE(host.hasHandler(QStringLiteral("kibu/meeting")));
    EXPECT_TRUE(host.hasHandler(QStringLiteral("kibu/system")));
    awaitSync(locator.get<MeetingService>().check());
    EXPECT_TRUE(log.lines().contains("MeetingService: detection on, camera=false microphone=false"));

    // Launch at login registers this very program, inside the temporary home.
    auto& startup = locator.get<StartupService>();
    EXPECT_EQ(awaitSync(startup.isEnabled()), false);
    EXPECT_TRUE(awaitSync(startup.setEnabled(true)));
    EXPECT_EQ(awaitSync(startup.isEnabled()), true);
    EXPECT_TRUE(QFile::exists(home.filePath(".config/autostart/kibu.desktop")));

    EXPECT_EQ(awaitSync(locator.get<AppInfoService>().load()).version, QStringLiteral(KIBU_VERSION));
    EXPECT_EQ(locator.get<Greeter>().name(), std::nullopt);
    test::drainEvents();
}

} // namespace
} // namespace kibu
