/*
 * Drives the timer page through clicks, saved settings and engine ticks, and reads the result back
 * off its widgets. The page is built over a real service registry whose time, window and clipboard
 * are fakes, so a test decides when a second passes. Shown gathers the main readings, which lets
 * one comparison cover a whole state. The fixture's click, save and tickEngine drain the event
 * queue before returning; after calling the engine or the page directly, a test drains it itself
 * before reading the widgets.
 */
#include "core/route/app_router.h"
#include "data/repositories/water_repository.h"
#include "presentation/common/icon_button.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/progress_ring.h"
#include "presentation/common/transient_message.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/timer/away_view.h"
#include "presentation/features/timer/delight_character.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/features/timer/timer_body.h"
#include "presentation/features/timer/timer_page.h"
#include "services/external_links.h"
#include "timer_screens_fixture.h"

#include <QAction>
#include <QMenu>

namespace kibu {
namespace {

using namespace test;

// What the page shows, read off its widgets.
struct Shown {
    // Empty when the clock label is hidden, which is not the same as a clock with no text.
    std::optional<QString> clock;
    QString caption;
    QString main;
    bool mainEnabled;
    bool breakNowEnabled;
    bool stepAwayEnabled;
    int cells;

    // Memberwise, so a single EXPECT_EQ compares all seven fields.
    bool operator==(const Shown&) const = default;
    // GoogleTest prints both sides of a failed comparison with this. The three flags run together
    // as digits: the idle page prints as "50:00 | not started | Start 100 | 3".
    friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
        return os << (s.clock ? s.clock->toStdString() : "(no clock)") << " | "
                  << s.caption.toStdString() << " | " << s.main.toStdString() << " "
                  << s.mainEnabled << s.breakNowEnabled << s.stepAwayEnabled << " | " << s.cells;
    }
};

class TimerPageTest : public TimerScreensFixture {
protected:
    // Asks isHidden, not isVisible: many tests never show the page, and isVisible is false for
    // every child of an unshown window, while a child's isHidden is true only once it has been
    // hidden itself.
    static Shown shown(const TimerPage& page) {
        const TimerBody* body = page.body();
        return {body->clock()->isHidden() ? std::nullopt
                                          : std::optional<QString>(body->clock()->text()),
                body->caption()->text(),
                body->mainButton()->text(),
                body->mainButton()->isEnabled(),
                body->breakNowButton()->isEnabled(),
                body->stepAwayButton()->isEnabled(),
                int(body->visibleStripItems().size())};
    }
    // Reads each button's own flag, so a hidden container around them would go unnoticed. The away
    // test therefore checks for their absence with isVisibleTo, which counts the parents up to the
    // page.
    static bool headerShown(const TimerPage& page) {
        return !page.statsButton()->isHidden() && !page.settingsButton()->isHidden() &&
               !page.moreButton()->isHidden();
    }
};

TEST_F(TimerPageTest, IdleReadsAFullPeriodAndWaitsForStart) {
    TimerPage page(locator);
    // Nothing was saved beforehand, so the 50 minutes and Medium mode are the defaults.
    EXPECT_EQ(shown(page), (Shown{"50:00", "not started", "Start", true, false, false, 3}));
    EXPECT_EQ(page.body()->ring()->progress(), 0.0);
    EXPECT_EQ(page.body()->modeChip()->text(), QStringLiteral("Medium mode"));
    EXPECT_EQ(page.body()->character()->character()->animation(), SpriteAnimation::idle);
    EXPECT_TRUE(headerShown(page));
    EXPECT_FALSE(page.showsAwayView());
    EXPECT_EQ(page.frame()->titleLabel()->text(), QStringLiteral("Kibu"));
    const auto cells = page.body()->visibleStripItems();
    EXPECT_EQ(cells[0]->label(), QStringLiteral("Breaks today"));
    EXPECT_EQ(cells[1]->value(), QStringLiteral("0m"));
    EXPECT_EQ(cells[2]->label(), QStringLiteral("Day streak"));
}

TEST_F(TimerPageTest, IdleGreetsTheUserByNameAsPlainText) {
    save({.workMinutes = 25,
          .breakMode = BreakMode::easy,
          .userName = QStringLiteral("<b>Sam</b>")});
    TimerPage page(locator);
    EXPECT_EQ(shown(page).clock, QStringLiteral("25:00"));
    EXPECT_EQ(page.body()->caption()->text(), QStringLiteral("Ready when you are, <b>Sam</b>"));
    // With QLabel's default AutoText the tags would be taken for markup and the name shown in
    // bold; PlainText keeps it as typed.
    EXPECT_EQ(page.body()->caption()->textFormat(), Qt::PlainText);
    EXPECT_EQ(page.body()->modeChip()->text(), QStringLiteral("Easy mode"));
}

TEST_F(TimerPageTest, ControlsFollowTheStates) {
    TimerPage page(locator);
    click(page.body()->mainButton()); // Start
    EXPECT_EQ(shown(page), (Shown{"50:00", "until your next break", "Pause", true, true, true, 3}));
    EXPECT_EQ(page.body()->character()->character()->animation(), SpriteAnimation::typing);
    tickEngine(600);
    EXPECT_EQ(shown(page).clock, QStringLiteral("40:00"));
    // 600 of the period's 3000 seconds have gone, 600 / 3000 = 0.2. Compared with a tolerance
    // because the progress is a floating-point share.
    EXPECT_NEAR(page.body()->ring()->progress(), 0.2, 1e-9);

    click(page.body()->mainButton()); // Pause
    EXPECT_EQ(shown(page), (Shown{"40:00", "paused", "Resume", true, true, true, 3}));
    click(page.body()->mainButton()); // Resume
    EXPECT_EQ(shown(page).main, QStringLiteral("Pause"));

    click(page.body()->breakNowButton());
    // In a break the main button keeps the label Pause but is disabled, as is Break now; only
    // stepping away stays open.
    EXPECT_EQ(shown(page), (Shown{"05:00", "stretch break", "Pause", false, false, true, 3}));
    tickEngine(60);
    EXPECT_EQ(shown(page).clock, QStringLiteral("04:00"));
    // The ring now measures the break: 60 of its 300 seconds is 0.2 again.
    EXPECT_NEAR(page.body()->ring()->progress(), 0.2, 1e-9);
}

TEST_F(TimerPageTest, TheHeldBreakHasNoClockAndCannotPause) {
    // A one-minute period, so that the 60 ticks below reach its end. The hold is set before that
    // moment, so the break falls due while held.
    save({.workMinutes = 1});
    TimerPage page(locator);
    engine().start();
    engine().setBreakHold(true);
    tickEngine(60);
    ASSERT_TRUE(isHeldState(engine().state())) << describe(engine().state()).toStdString();
    EXPECT_EQ(shown(page), (Shown{std::nullopt, "break on hold", "Pause", false, true, true, 3}));
    EXPECT_EQ(page.body()->character()->character()->animation(), SpriteAnimation::yawn);
}

TEST_F(TimerPageTest, WaterCellOnlyWhileTrackingIsOn) {
    // Added while tracking is off: the amount is kept and turns up in the cell once tracking is
    // on.
    awaitSync(locator.get<WaterRepository>().add(1250));
    TimerPage page(locator);
    EXPECT_EQ(page.body()->visibleStripItems().size(), 3u);
    save({.waterEnabled = true});
    page.summary().refresh(); // as a new state of the engine or the page shown again would
    drainEvents();
    const auto cells = page.body()->visibleStripItems();
    // Stops the test here if the fourth cell is absent, since it is indexed next.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[3]->label(), QStringLiteral("Water"));
    EXPECT_EQ(cells[3]->value(), QStringLiteral("1.2 L"));
    // No refresh this time: the page follows a new drink by itself. 1250 + 300 = 1550 reads as 1.5
    // L, so the hundredths are dropped, not rounded up.
    awaitSync(locator.get<WaterRepository>().add(300));
    drainEvents();
    EXPECT_EQ(page.body()->visibleStripItems()[3]->value(), QStringLiteral("1.5 L"));
}

TEST_F(TimerPageTest, ShownAgainTheNextDayReadsTheNewDay) {
    // A break in the evening, the timer stopped, the window shown again next morning.
    clock->set(LocalDateTime::of(QDate(2025, 3, 7), 21, 0));
    engine().start();
    engine().takeBreakNow();
    // The whole five-minute break, 300 seconds, so that it counts as taken.
    tickEngine(300);
    // The record is written asynchronously and finishes as events are handled. The limit of 50
    // rounds turns a write that never ends into a failed assertion below instead of a hang.
    for (int i = 0; i < 50 && !engine().lastRecordWrite().isDone(); ++i)
        drainEvents();
    ASSERT_TRUE(engine().lastRecordWrite().isDone());
    engine().stop();
    drainEvents();
    TimerPage page(locator);
    page.show();
    drainEvents();
    EXPECT_EQ(page.body()->visibleStripItems()[0]->value(), QStringLiteral("1"));
    page.hide();
    clock->set(LocalDateTime::of(QDate(2025, 3, 8), 8, 0));
    // Unlike in the water test nothing calls refresh; being shown is enough for the page to count
    // the new day's breaks.
    page.show();
    drainEvents();
    EXPECT_EQ(page.body()->visibleStripItems()[0]->value(), QStringLiteral("0"));
}

TEST_F(TimerPageTest, PutAwayItStandsStillAndComesBackCurrent) {
    TimerPage page(locator);
    page.show();
    drainEvents();
    // The page has to be shown and then hidden to come to rest. One that was never shown still
    // follows the engine, which ControlsFollowTheStates relies on.
    page.hide();
    engine().start();
    tickEngine(60);
    // Nothing on screen to keep current: the seconds lay nothing out.
    EXPECT_EQ(shown(page).clock, QStringLiteral("50:00"));
    page.show();
    drainEvents();
    EXPECT_EQ(shown(page), (Shown{"49:00", "until your next break", "Pause", true, true, true, 3}));
}

TEST_F(TimerPageTest, AwayViewWithoutHeaderAndBackEarly) {
    TimerPage page(locator);
    engine().start();
    engine().stepAway(minutes(10));
    drainEvents();
    ASSERT_TRUE(page.showsAwayView());
    // The page itself is not shown in this test, so isVisible would be false whatever the header
    // did; isVisibleTo asks whether the button would appear if the page did.
    EXPECT_FALSE(page.statsButton()->isVisibleTo(&page));
    EXPECT_FALSE(page.moreButton()->isVisibleTo(&page));
    EXPECT_EQ(page.awayView()->clock()->text(), QStringLiteral("10:00"));
    EXPECT_EQ(page.awayView()->character()->animation(), SpriteAnimation::wave);
    // Three seconds take 10:00 to 9:57 and are enough for the wave to give way to the lunchbox.
    tickEngine(3);
    EXPECT_EQ(page.awayView()->clock()->text(), QStringLiteral("9:57"));
    EXPECT_EQ(page.awayView()->character()->animation(), SpriteAnimation::lunchbox);

    click(page.awayView()->backButton());
    EXPECT_FALSE(page.showsAwayView());
    EXPECT_TRUE(headerShown(page));
    // No second of work had passed before stepping away, and the three seconds away are not taken
    // from the period.
    EXPECT_EQ(shown(page), (Shown{"50:00", "until your next break", "Pause", true, true, true, 3}));
}

TEST_F(TimerPageTest, HeaderAndMenuNavigate) {
    AppRouter& router = locator.get<AppRouter>();
    save({.onboardingDone = true});
    TimerPage page(locator);
    page.statsButton()->click();
    EXPECT_EQ(router.currentPath(), QStringLiteral("/stats"));
    page.settingsButton()->click();
    EXPECT_EQ(router.currentPath(), QStringLiteral("/settings"));
    const auto actions = page.moreMenu()->actions();
    // The separator is an action too, hence four for three choices.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("About Kibu"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Share"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Quit"));
    actions[0]->trigger();
    EXPECT_EQ(router.currentPath(), QStringLiteral("/about"));
    // The step-away button is disabled while idle, and click() does nothing on a disabled button,
    // so the engine must run first.
    engine().start();
    drainEvents();
    page.body()->stepAwayButton()->click();
    EXPECT_EQ(router.currentPath(), QStringLiteral("/step-away"));
}

TEST_F(TimerPageTest, LinkCopiedOnlyWhenTheClipboardTookIt) {
    QWidget frame; // the window the message shows in
    // Owned by the frame, which deletes it at the end of the test.
    auto* page = new TimerPage(locator, &frame);
    frame.resize(360, 600);
    frame.show();
    links->refuse = true;
    page->choose(MoreAction::share);
    drainEvents();
    auto* message = frame.findChild<TransientMessage*>();
    // Passes both when no message widget has been made yet and when there is one that stays
    // hidden.
    EXPECT_TRUE(!message || message->isHidden());

    links->refuse = false;
    page->choose(MoreAction::share);
    drainEvents();
    EXPECT_EQ(links->clipboard, ExternalLinks::siteUrl());
    // Looked up again, since the widget may have been made only by the second share.
    message = frame.findChild<TransientMessage*>();
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->text(), QStringLiteral("Link copied"));
}

TEST_F(TimerPageTest, ClosesItsViewModelsWhenRemoved) {
    auto page = std::make_unique<TimerPage>(locator);
    // Refers into the page, so it must not be used after the reset below.
    TimerCubit& timer = page->timer();
    EXPECT_FALSE(timer.isClosed());
    // Comparing with this count also proves that the page had timers running: were it 0, the
    // EXPECT_LT below would fail.
    const int before = timers->activeCount();
    page.reset();
    // The summary's midnight timer, the character's check and frame timers are all gone.
    EXPECT_LT(timers->activeCount(), before);
    EXPECT_EQ(timers->activeCount(), 0);
}

} // namespace
} // namespace kibu
