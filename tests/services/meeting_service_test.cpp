/*
 * Checks how camera and microphone readings and the do-not-disturb switch together decide whether
 * the engine holds a break that falls due. A handler on the kibu/meeting channel returns the
 * current activity and counts the reads. Tests change the devices, run polls one at a time with
 * check() or by firing the 5 s timer, and then look at the status, the log and the engine's state.
 * A call begins with one reading but ends only after three quiet ones in a row, so most tests poll
 * in threes.
 */
#include "services/meeting_service.h"
#include "service_fixture.h"

#include <QVariantMap>

namespace kibu {
namespace {

using namespace std::chrono_literals;

class MeetingServiceTest : public test::ServiceFixture {
protected:
    MeetingServiceTest() {
        answer(QStringLiteral("kibu/meeting"), [this] {
            ++reads;
            return activity;
        });
    }

    // Built on first use and not in the constructor, so a test can save settings or start the
    // engine before the service exists. Later calls return the same object, which keeps the count
    // of quiet polls.
    MeetingService& service() {
        if (!service_)
            service_ = std::make_unique<MeetingService>(engine, settings,
                                                        PlatformMediaActivitySource(host), timers);
        return *service_;
    }
    void check() { awaitSync(service().check()); }
    void devices(bool camera, bool microphone) {
        activity = QVariantMap{{"camera", camera}, {"microphone", microphone}};
    }
    // Works until the break is due (50 minutes).
    void workUntilDue() { tickEngine(3000); }

    QVariant activity = QVariantMap{{"camera", false}, {"microphone", false}};
    int reads = 0;
    std::vector<MeetingStatus> published;
    std::unique_ptr<MeetingService> service_;
};

TEST_F(MeetingServiceTest, ACallStartsAtOnceAndEndsAfterThreeQuietPolls) {
    engine.start();
    auto sub = service().stream().listen([&](const MeetingStatus& s) { published.push_back(s); });
    devices(true, false);
    check();
    EXPECT_EQ(log.lines(), (QStringList{"MeetingService: detection on, camera=true microphone=false",
                                        "MeetingService: inCall=true doNotDisturb=false"}));
    EXPECT_TRUE(service().status().inCall);

    // The break comes due while the call goes on: it is held.
    workUntilDue();
    EXPECT_TRUE(isHeldState(engine.state())) << describe(engine.state()).toStdString();

    devices(false, false);
    check();
    check();
    EXPECT_TRUE(service().status().inCall) << "two quiet polls are a gap, not the end";
    check();
    EXPECT_FALSE(service().status().inCall);
    EXPECT_EQ(log.lines().last(), "MeetingService: inCall=false doNotDisturb=false");
    // The engine leaves the held state within the third quiet poll itself; no further tick is
    // needed.
    EXPECT_EQ(engine.state(), TimerState(TimerCatchUp{30s, 30s})) << "the hold is lifted";
    test::drainEvents();
    // Four polls give only two entries: a poll that leaves the status as it was publishes nothing.
    EXPECT_EQ(published, (std::vector<MeetingStatus>{{true, false}, {false, false}}));
}

// A microphone alone is enough for a call. Four quiet polls pass before the first status check,
// but only two in a row, because the reading between them resets the count. The fifth is the third
// in a row and ends the call.
TEST_F(MeetingServiceTest, ADeviceSeenAgainRestartsTheQuietCount) {
    devices(false, true);
    check();
    devices(false, false);
    check();
    check();
    devices(false, true);
    check();
    devices(false, false);
    check();
    check();
    EXPECT_TRUE(service().status().inCall);
    check();
    EXPECT_FALSE(service().status().inCall);
}

TEST_F(MeetingServiceTest, DoNotDisturbKeepsTheHoldAfterTheCall) {
    engine.start();
    devices(true, true);
    check();
    service().setDoNotDisturb(true);
    devices(false, false);
    // Three quiet polls end the call, so from here do-not-disturb alone keeps the hold. The hold
    // depends on either reason and is lifted when both are gone.
    for (int i = 0; i < 3; ++i)
        check();
    EXPECT_EQ(service().status(), (MeetingStatus{false, true}));
    workUntilDue();
    EXPECT_TRUE(isHeldState(engine.state()));
    service().setDoNotDisturb(false);
    EXPECT_EQ(engine.state(), TimerState(TimerCatchUp{30s, 30s}));
}

TEST_F(MeetingServiceTest, TogglingDoNotDisturbTwiceReturnsAndSavesTwice) {
    int saves = 0;
    auto sub = settings.changes().listen([&](const Settings&) { ++saves; });
    service().setDoNotDisturb(!service().status().doNotDisturb);
    // Changes reach the listener through the event queue, so each save is delivered before the
    // next toggle.
    test::drainEvents();
    EXPECT_TRUE(settings.load().doNotDisturb);
    service().setDoNotDisturb(!service().status().doNotDisturb);
    test::drainEvents();
    EXPECT_EQ(service().status(), MeetingStatus{});
    EXPECT_FALSE(settings.load().doNotDisturb);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(log.lines(), (QStringList{"MeetingService: inCall=false doNotDisturb=true",
                                        "MeetingService: inCall=false doNotDisturb=false"}));
}

TEST_F(MeetingServiceTest, ASavedDoNotDisturbHoldsBreaksFromLaunch) {
    save({.doNotDisturb = true});
    // The service is first created here, after the save, so it meets the stored setting as it
    // would at launch. The hold has to come from that setting alone, since nothing has been read
    // from the host.
    service().start();
    EXPECT_EQ(timers.activeCount(), 0) << "no scan while the timer is stopped";
    EXPECT_EQ(reads, 0) << "before the first poll";
    EXPECT_TRUE(service().status().doNotDisturb);
    engine.start();
    workUntilDue();
    EXPECT_TRUE(isHeldState(engine.state()));
    // Starting again while the engine runs must not add a second poll timer.
    service().start();
    test::drainEvents();
    EXPECT_EQ(timers.activeIntervals(), (std::vector<std::chrono::milliseconds>{1s, 5s}))
        << "the engine's ticker and one poll timer";
}

TEST_F(MeetingServiceTest, PollsWhileTheTimerRunsAndKeepsTheLastStatusWhenStopped) {
    service().start();
    engine.start();
    test::drainEvents();
    devices(true, false);
    timers.fire(5s);
    test::drainEvents();
    EXPECT_TRUE(service().status().inCall);
    engine.pause(); // a paused timer still runs: a call may outlast the pause
    test::drainEvents();
    EXPECT_EQ(timers.activeIntervals(), (std::vector<std::chrono::milliseconds>{1s, 5s}));
    engine.stop();
    test::drainEvents();
    EXPECT_EQ(timers.activeCount(), 0);
    // The devices can't be read while polling is off, so the last known status stands. It takes
    // three quiet polls after the restart to clear it.
    EXPECT_TRUE(service().status().inCall) << "nothing read, nothing changed";
    devices(false, false);
    engine.start();
    test::drainEvents();
    // Taken after the events are drained, so only reads caused by the three timer firings below
    // are counted.
    const int before = reads;
    for (int i = 0; i < 3; ++i)
        timers.fire(5s);
    test::drainEvents();
    EXPECT_EQ(reads, before + 3);
    EXPECT_FALSE(service().status().inCall);
}

TEST_F(MeetingServiceTest, AnswersThatAreNotAFullMapCountAsNoCall) {
    // QVariant's toBool() turns the text "yes" into true, so converting the camera entry without
    // checking the answer's shape would report a call in the last case.
    const QVariant answers[] = {QVariantMap{}, QVariantMap{{"camera", false}}, QVariant(),
                                QVariant(true), QVariantMap{{"camera", "yes"}}};
    for (const QVariant& a : answers) {
        activity = a;
        check();
        EXPECT_FALSE(service().status().inCall) << a.toString().toStdString();
    }
}

TEST_F(MeetingServiceTest, HoldDuringCallsOffAsksNothingAndEndsACall) {
    devices(true, false);
    check();
    // With the setting off no quiet reading can arrive to end the call, so the polls must clear it
    // without asking the host. Otherwise the old call would go on holding breaks.
    save({.holdDuringCalls = false});
    const int before = reads;
    for (int i = 0; i < 3; ++i)
        check();
    EXPECT_EQ(reads, before);
    EXPECT_FALSE(service().status().inCall);
}

TEST_F(MeetingServiceTest, AFailingHostIsLoggedOnceAndDoNotDisturbStillWorks) {
    host.setHandler(QStringLiteral("kibu/meeting"), [](MethodCall) -> QCoro::Task<QVariant> {
        throw PlatformError(QStringLiteral("proc"), QStringLiteral("unreadable"));
        // Makes the lambda a coroutine, so the error reaches the service when it awaits the
        // answer.
        co_return {};
    });
    check();
    check();
    EXPECT_EQ(log.lines(), QStringList{"MeetingService: call detection unavailable: proc: unreadable"});
    // The failure changes from an error to a missing handler, but detection was already reported
    // as unavailable, so no second line is logged.
    host.setHandler(QStringLiteral("kibu/meeting"), nullptr);
    check();
    EXPECT_EQ(log.lines().size(), 1);
    service().setDoNotDisturb(true);
    EXPECT_TRUE(service().status().doNotDisturb);
}

} // namespace
} // namespace kibu
