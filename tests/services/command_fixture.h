#pragma once

#include "platform/method_channel.h"
#include "services/command_service.h"
#include "services/meeting_service.h"
#include "services/platform_media_activity_source.h"
#include "support/log_capture.h"
#include "viewmodels/timer_fixture.h"

#include <QStringList>
#include <functional>

namespace kibu::test {

// The states the commands are tried in; each is reached through the engine's own calls.
enum class Reach {
    idle,
    working,
    warning,
    held,
    onBreak,
    breakComplete,
    snoozed,
    catchUp,
    steppedAway,
    welcomeBack,
    paused
};

// The command service over a real engine on hand-driven time, settings in memory, the stats
// and water logs in a temporary folder and a shell that records what it was asked to open.
// Work periods and breaks are 2 minutes, so every state is a few ticks away.
class CommandFixture : public TimerFixture {
protected:
    CommandFixture()
        : meeting(engine, settings, PlatformMediaActivitySource(host), timers)
        , commands(engine, meeting, settings, statsRepo, water, clock,
                   CommandShell{[this](QString path) { opened << path; }, [this] { ++quits; }}) {
        save({.workMinutes = 2, .breakMinutes = 2});
    }

    // Each tick a second later on the clock too: the status reads the time left from it.
    void tickEngine(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(std::chrono::seconds(1));
            engine.tick();
        }
        drainEvents();
    }

    void reach(Reach target) {
        switch (target) {
        case Reach::idle:
            break;
        case Reach::working:
            engine.start();
            break;
        case Reach::warning:
            engine.start();
            tickEngine(61);
            break;
        case Reach::held:
            engine.start();
            engine.setBreakHold(true);
            tickEngine(120);
            break;
        case Reach::onBreak:
            engine.start();
            engine.takeBreakNow();
            break;
        case Reach::breakComplete:
            reach(Reach::onBreak);
            tickEngine(120);
            break;
        case Reach::snoozed:
            reach(Reach::onBreak);
            engine.snooze();
            break;
        case Reach::catchUp:
            reach(Reach::held);
            engine.setBreakHold(false);
            break;
        case Reach::steppedAway:
            engine.start();
            engine.stepAway(std::chrono::minutes(10));
            break;
        case Reach::welcomeBack:
            engine.start();
            engine.pauseForIdle(std::chrono::minutes(5));
            engine.resumeFromIdle();
            break;
        case Reach::paused:
            engine.start();
            engine.pause();
            break;
        }
        drainEvents();
    }

    MethodChannelRegistry host;
    MeetingService meeting;
    QStringList opened;
    int quits = 0;
    CommandService commands;
    LogCapture log;
};

} // namespace kibu::test
