#include "presentation/common/segment_dots.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/features/break_session/exercise_view.h"
#include "ui/break_page_fixture.h"
#include "ui/pixels.h"
#include "ui/plain_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

class BreakScreenTest : public BreakPageFixture {
protected:
    void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(to, &event);
    }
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
    // The break's clock changes a moment after the turn's.
    processEventsUntil(
        [&] { return view->remainingLabel()->text() == QStringLiteral("4:57 left"); });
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
    processEventsUntil([&] { return locked->text() == QStringLiteral("Skip unlocks in 0:36"); });
    EXPECT_EQ(locked->text(), QStringLiteral("Skip unlocks in 0:36"));
    EXPECT_DOUBLE_EQ(locked->progress(), 0.5);
    tick(36);
    EXPECT_TRUE(button(QStringLiteral("Skip the rest")));
    EXPECT_FALSE(page->stateView()->findChild<LockedSkip*>());
}

// Every second the turn's clock, the break's clock and the lock change; nothing is laid out
// again for it (each keeps the size of its widest text), and each still shows all its text.
TEST_F(BreakScreenTest, ASecondOfTheBreakLaysNothingOutAgain) {
    open(BreakMode::medium, 2);
    auto* view = qobject_cast<ExerciseView*>(page->stateView());
    ASSERT_TRUE(view);
    auto* locked = view->findChild<LockedSkip*>();
    ASSERT_TRUE(locked);
    // The turn's dots grow into place as the break opens, and are laid out while they do.
    view->findChild<SegmentDots*>()->finishAnimation();
    drain();
    EventCount requests(QEvent::LayoutRequest);
    qApp->installEventFilter(&requests);
    for (const char* lock : {"Skip unlocks in 1:11", "Skip unlocks in 1:10", "Skip unlocks in 1:09"}) {
        tick(1);
        EXPECT_TRUE(processEventsUntil([&] { return locked->text() == QLatin1String(lock); }))
            << lock;
    }
    qApp->removeEventFilter(&requests);
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(view->remainingLabel()->text(), QStringLiteral("1:57 left"));
    for (QLabel* clock : {view->countdownLabel(), view->remainingLabel()})
        EXPECT_GE(clock->contentsRect().width(),
                  clock->fontMetrics().horizontalAdvance(clock->text()))
            << clock->text().toStdString();
    // The turn's clock stays centred in its column, over "Next up".
    const QLabel* countdown = view->countdownLabel();
    EXPECT_NEAR(countdown->geometry().center().x(), countdown->parentWidget()->width() / 2, 1);
}

// The screen is repainted in pieces (a frame of the strip, a clock, the lock's bar), magnified by
// 1.35 on a 1920 x 1080 screen: after some frames and seconds, what is on screen is what a
// fresh paint of the whole page shows, with no piece left from before.
TEST_F(BreakScreenTest, ThePiecesRepaintedAddUpToAFreshPaintOfThePage) {
    open(BreakMode::medium, 2);
    page->resize(1920, 1080);
    drain();
    auto* locked = page->stateView()->findChild<LockedSkip*>();
    ASSERT_TRUE(locked);
    QScreen* screen = page->screen();
    const QImage first = screen->grabWindow(page->winId()).toImage();
    for (const char* lock : {"Skip unlocks in 1:11", "Skip unlocks in 1:10"}) {
        tick(1);
        processEventsUntil([&] { return locked->text() == QLatin1String(lock); });
        // The strip moves on three times a second.
        processEventsUntil([] { return false; }, 700);
    }
    const QImage shown = screen->grabWindow(page->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
    const QImage fresh = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    ASSERT_NE(shown, first.convertToFormat(QImage::Format_RGB32)); // it did change meanwhile
    int off = 0;
    QPoint firstOff;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!near(shown.pixel(x, y), fresh.pixel(x, y), 2) && off++ == 0)
                firstOff = {x, y};
    EXPECT_EQ(off, 0) << "first at " << firstOff.x() << "," << firstOff.y();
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
    page = makePage();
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
    page = makePage(headline);
    page->show();
    tick(120);
    recordWritten();
    ASSERT_TRUE(std::holds_alternative<BreakSessionCompleted>(page->cubit().state()));
    EXPECT_TRUE(showsAsTyped(*page->stateView(), headline));
}

} // namespace
} // namespace kibu
