/*
 * Follows a chime from the start of a break to the host's system channel. SoundService listens to
 * the engine and asks the host to play; the fixture's handler counts the requests and returns a
 * reply the test can change. A refused, missing or failing chime must leave one log line and let
 * the engine carry on.
 */
#include "services/sound_service.h"
#include "service_fixture.h"

namespace kibu {
namespace {

class SoundServiceTest : public test::ServiceFixture {
protected:
    SoundServiceTest() : service(engine, settings, SoundService::hostChime(host)) {
        // chimeAnswer is read when the call arrives, so a test can change the reply without
        // installing a new handler.
        answer(QStringLiteral("kibu/system"), [this] {
            ++chimes;
            return chimeAnswer;
        });
        save({.soundsEnabled = true});
        service.start();
        engine.start();
    }
    void breakStarts() {
        engine.takeBreakNow();
        test::drainEvents();
    }

    QVariant chimeAnswer = true;
    int chimes = 0;
    SoundService service;
};

TEST_F(SoundServiceTest, OneChimePerBreakStart) {
    breakStarts();
    EXPECT_EQ(chimes, 1);
    // One tick short of the 300 s break, so the engine is still on the break and snooze() is
    // accepted.
    tickEngine(299); // the rest of the 5-minute break
    EXPECT_EQ(chimes, 1);
    engine.snooze();
    tickEngine(300); // the snooze runs out and the break starts again
    ASSERT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    EXPECT_EQ(chimes, 2);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(SoundServiceTest, SoundsOffPlaysNothing) {
    save({.soundsEnabled = false});
    breakStarts();
    // Runs through the 300 s break and the 60 s after it, then 40 s into the next work period, so
    // a whole cycle stays silent.
    tickEngine(400);
    EXPECT_EQ(chimes, 0);
}

TEST_F(SoundServiceTest, FailuresOnlyWriteALine) {
    struct Case {
        std::function<void()> arrange;
        QString line;
    };
    // The order matters: the first two cases need the fixture's handler, the third removes it and
    // the fourth installs one that throws.
    const Case cases[] = {
        {[&] { chimeAnswer = false; }, "SoundService: the chime did not start"},
        {[&] { chimeAnswer = QVariant(); }, "SoundService: the chime did not start"},
        {[&] { host.setHandler(QStringLiteral("kibu/system"), nullptr); },
         "SoundService: could not play the chime: no handler for playChime on channel kibu/system"},
        {[&] {
             host.setHandler(QStringLiteral("kibu/system"), [](MethodCall) -> QCoro::Task<QVariant> {
                 throw PlatformError(QStringLiteral("audio"), QStringLiteral("busy"));
                 co_return {};
             });
         },
         "SoundService: could not play the chime: audio: busy"},
    };
    for (const auto& c : cases) {
        // Drops the previous case's line, so the check below sees exactly one.
        log.clear();
        c.arrange();
        breakStarts();
        test::drainEvents();
        EXPECT_EQ(log.lines(), QStringList{c.line});
        engine.skipBreak(); // back to work, ready for the next break
        test::drainEvents();
    }
}

} // namespace
} // namespace kibu
