#include "core/await_sync.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/features/break_session/exercise_view.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "ui/plain_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

class BreakScreenTest : public ::testing::Test {
protected:
    BreakScreenTest()
        : repo(db, clock)
        , engine(settings, repo, clock, timers) {
        awaitSync(db.open(dir.path()));
    }

    void open(BreakMode mode, int breakMinutes = 5, int skipsPerDay = 2) {
        awaitSync(settings.save(settings.load().copyWith({.breakMinutes = breakMinutes,
                                                          .breakMode = mode,
                                                          .emergencySkipsPerDay = skipsPerDay})));
        engine.start();
        engine.takeBreakNow();
        page = std::make_unique<BreakSessionPage>(
            std::make_unique<BreakSessionCubit>(engine, exercises, settings, repo, clock, timers),
            clock, [] { return QStringLiteral("Nice stretch!"); });
        page->resize(1280, 800);
        page->show();
        drain();
    }
    void drain() {
        drainEvents();
        QApplication::processEvents();
    }
    // Waits for the stats write of the break that just ended.
    void recordWritten() {
        auto wait = [](TimerEngine& e) -> QCoro::Task<void> { co_await e.lastRecordWrite(); };
        awaitSync(wait(engine));
        drain();
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1s);
            engine.tick();
        }
        drain();
    }
    QPushButton* button(const QString& text) const {
        for (auto* b : page->stateView()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    bool hasLabel(const QString& text) const {
        for (auto* l : page->stateView()->findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    }
    void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(to, &event);
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    ExerciseRepository exercises{*prefs, Random(11)};
    FakeClock clock;
    FakeTimerSource timers;
    StatsDatabase db;
    StatsRepository repo;
    TimerEngine engine;
    std::unique_ptr<BreakSessionPage> page;
};

TEST_F(BreakScreenTest, EasyModeOffersSnoozeAndSkipButNoButtonHoldsTheFocus) {
    open(BreakMode::easy);
    auto* view = qobject_cast<ExerciseView*>(page->stateView());
    ASSERT_TRUE(view);
    QPushButton* snooze = button(QStringLiteral("Snooze"));
    ASSERT_TRUE(snooze);
    ASSERT_TRUE(button(QStringLiteral("Skip the rest")));
    EXPECT_EQ(snooze->accessibleName(), QStringLiteral("Snooze"));
    EXPECT_FALSE(snooze->hasFocus());
    EXPECT_FALSE(button(QStringLiteral("Skip the rest"))->hasFocus());
    EXPECT_EQ(view->remainingLabel()->text(), QStringLiteral("5:00 left"));
    EXPECT_FALSE(view->nameLabel()->text().isEmpty());
    // Counting down, the accessible names stay those of the turn's start.
    const QString spoken = view->countdownLabel()->accessibleName();
    tick(3);
    EXPECT_EQ(view->remainingLabel()->text(), QStringLiteral("4:57 left"));
    EXPECT_EQ(view->countdownLabel()->accessibleName(), spoken);
    snooze->click();
    EXPECT_TRUE(std::holds_alternative<TimerSnoozed>(engine.state()));
}

TEST_F(BreakScreenTest, KeysTypedAsTheScreenAppearsOrHeldBeforeDoNothing) {
    open(BreakMode::easy);
    QPushButton* snooze = button(QStringLiteral("Snooze"));
    ASSERT_TRUE(snooze);
    snooze->setFocus();
    // Within the first second every key is dropped.
    sendKey(snooze, QEvent::KeyPress, Qt::Key_Space);
    sendKey(snooze, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    // Later, a key held since then repeats and is let go: still nothing.
    clock.advance(1500ms);
    sendKey(snooze, QEvent::KeyPress, Qt::Key_Return, /*repeat=*/true);
    sendKey(snooze, QEvent::KeyRelease, Qt::Key_Return, /*repeat=*/true);
    sendKey(snooze, QEvent::KeyPress, Qt::Key_Return, /*repeat=*/true);
    sendKey(snooze, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    // A fresh press and release of Enter on the focused button acts.
    sendKey(snooze, QEvent::KeyPress, Qt::Key_Return);
    sendKey(snooze, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(std::holds_alternative<TimerSnoozed>(engine.state()));
}

TEST_F(BreakScreenTest, TabFromThePageReachesSnoozeInsideTheMagnifier) {
    open(BreakMode::easy);
    page->activateWindow();
    QApplication::setActiveWindow(page.get());
    drain();
    clock.advance(1500ms);
    QPushButton* snooze = button(QStringLiteral("Snooze"));
    ASSERT_TRUE(snooze);
    // Tab goes down the page's focus chain into the magnified content, as a keyboard user
    // would press it, delivered to whatever holds the focus.
    for (int i = 0; i < 8 && !snooze->hasFocus(); ++i) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : page.get();
        sendKey(target, QEvent::KeyPress, Qt::Key_Tab);
        sendKey(target, QEvent::KeyRelease, Qt::Key_Tab);
        drain();
    }
    ASSERT_TRUE(snooze->hasFocus())
        << "focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "nothing");
    sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Space);
    sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(std::holds_alternative<TimerSnoozed>(engine.state()));
}

TEST_F(BreakScreenTest, MediumModeShowsTheLockedSkipUntilItUnlocks) {
    open(BreakMode::medium, 2);
    auto* locked = page->stateView()->findChild<LockedSkip*>();
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->text(), QStringLiteral("Skip unlocks in 1:12"));
    EXPECT_EQ(locked->progress(), 0.0);
    EXPECT_FALSE(button(QStringLiteral("Snooze")));
    tick(36);
    EXPECT_EQ(locked->text(), QStringLiteral("Skip unlocks in 0:36"));
    EXPECT_DOUBLE_EQ(locked->progress(), 0.5);
    tick(36);
    EXPECT_TRUE(button(QStringLiteral("Skip the rest")));
    EXPECT_FALSE(page->stateView()->findChild<LockedSkip*>());
}

TEST_F(BreakScreenTest, EmergencySkipTakesTwoTapsThenShowsTheNotice) {
    open(BreakMode::hard, 5, 2);
    QPushButton* emergency = button(QStringLiteral("Emergency skip (2 left)"));
    ASSERT_TRUE(emergency);
    emergency->click();
    EXPECT_EQ(emergency->text(), QStringLiteral("Tap again to use an emergency skip"));
    tick(1);
    ASSERT_EQ(button(QStringLiteral("Tap again to use an emergency skip")), emergency)
        << "a tick keeps the armed button";
    emergency->click();
    drain();
    EXPECT_TRUE(hasLabel(QStringLiteral("Emergency skip used")));
    EXPECT_TRUE(hasLabel(QStringLiteral("1 emergency skip left today")));
    timers.fire(BreakSessionCubit::kNoticeLength);
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
}

TEST_F(BreakScreenTest, HardModeWithoutSkipsLeftSaysSo) {
    open(BreakMode::hard, 5, 1);
    page.reset();
    engine.skipBreak(true); // uses today's one skip
    recordWritten();
    engine.takeBreakNow();
    page = std::make_unique<BreakSessionPage>(
        std::make_unique<BreakSessionCubit>(engine, exercises, settings, repo, clock, timers),
        clock, [] { return QStringLiteral("Nice stretch!"); });
    page->show();
    drain();
    EXPECT_TRUE(hasLabel(QStringLiteral("No emergency skips left today")));
    EXPECT_TRUE(page->stateView()->findChildren<QPushButton*>().isEmpty());
}

TEST_F(BreakScreenTest, TheCelebrationShowsTheTurnsTheLengthAndTheStreak) {
    open(BreakMode::medium, 2);
    tick(120);
    recordWritten();
    ASSERT_TRUE(std::holds_alternative<BreakSessionCompleted>(page->cubit().state()));
    const auto done = std::get<BreakSessionCompleted>(page->cubit().state());
    EXPECT_TRUE(hasLabel(QStringLiteral("Nice stretch!")));
    EXPECT_TRUE(hasLabel(QStringLiteral("%1 exercises · 2:00").arg(done.exercisesDone)));
    EXPECT_TRUE(hasLabel(QStringLiteral("1 day streak")));
    QPushButton* start = button(QStringLiteral("Start focus"));
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->hasFocus());
    start->click();
    drain();
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    EXPECT_EQ(page->stateView(), nullptr);
}

TEST_F(BreakScreenTest, ANameWithMarkupIsShownAsTyped) {
    open(BreakMode::medium, 2);
    const QString headline = QStringLiteral("Nice stretch, <h1>Ann</h1>!");
    page = std::make_unique<BreakSessionPage>(
        std::make_unique<BreakSessionCubit>(engine, exercises, settings, repo, clock, timers),
        clock, [headline] { return headline; });
    page->show();
    tick(120);
    recordWritten();
    ASSERT_TRUE(std::holds_alternative<BreakSessionCompleted>(page->cubit().state()));
    EXPECT_TRUE(showsAsTyped(*page->stateView(), headline));
}

} // namespace
} // namespace kibu
