/*
 * Drives the step-away, catch-up and welcome-back pages by clicking and typing as a user would,
 * then reads back their texts, the state of the fixture's engine and the router's path. The pages
 * share that engine through the locator, so a test saves its settings and brings the engine into
 * the state it needs before it builds the page. An action on a page is judged by what the engine
 * or router holds afterwards, not only by what the page shows. Queued events are drained before
 * checks that depend on layout, focus or typed text.
 */
#include "core/route/app_router.h"
#include "core/utils/time_format.h"
#include "keys.h"
#include "presentation/common/icon_button.h"
#include "presentation/common/number_field.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/catch_up/catch_up_page.h"
#include "presentation/features/step_away/model/step_away_cubit.h"
#include "presentation/features/step_away/step_away_page.h"
#include "presentation/features/welcome_back/welcome_back_page.h"
#include "timer_screens_fixture.h"

#include <QLineEdit>

namespace kibu {
namespace {

using namespace test;

class StepAwayPageTest : public TimerScreensFixture {
protected:
    // Joins both lines in order, so one comparison also catches swapped lines: the fixed choices
    // put the length on top, while the custom tile puts its name there and the length below.
    static QString tileText(StepAwayPage& page, StepAwayChoice choice) {
        const StepAwayTile* tile = page.tile(choice);
        return tile->largeLine() + QStringLiteral(" / ") + tile->smallLine();
    }
};

TEST_F(StepAwayPageTest, TilesReadLengthOverLabelAndLunchIsChosen) {
    StepAwayPage page(locator);
    EXPECT_EQ(tileText(page, StepAwayChoice::coffee), QStringLiteral("10 min / Coffee"));
    EXPECT_EQ(tileText(page, StepAwayChoice::lunch), QStringLiteral("30 min / Lunch"));
    EXPECT_EQ(tileText(page, StepAwayChoice::walk), QStringLiteral("1 hour / Walk or errands"));
    EXPECT_EQ(tileText(page, StepAwayChoice::custom), QStringLiteral("Custom / 45 min"));
    // Nothing has been clicked yet, so this is the page's own starting choice, and the minutes
    // field stays hidden until the custom tile is picked.
    EXPECT_TRUE(page.tile(StepAwayChoice::lunch)->isSelected());
    EXPECT_FALSE(page.tile(StepAwayChoice::coffee)->isSelected());
    EXPECT_TRUE(page.customField()->isHidden());
    EXPECT_TRUE(page.startButton()->isEnabled());
    EXPECT_EQ(page.frame()->titleLabel()->text(), QStringLiteral("Step away"));
    ASSERT_TRUE(page.frame()->backButton());
}

TEST_F(StepAwayPageTest, CustomMinutesFromTheField) {
    QWidget window;
    // The window owns the page and deletes it. Having a parent also lets the test ask the window
    // which child holds the focus.
    auto* page = new StepAwayPage(locator, &window);
    window.show();
    page->tile(StepAwayChoice::custom)->click();
    drainEvents();
    ASSERT_FALSE(page->customField()->isHidden());
    EXPECT_EQ(page->customField()->text(), QStringLiteral("45"));
    EXPECT_EQ(window.focusWidget(), page->customField()->edit());
    EXPECT_TRUE(page->startButton()->isEnabled());

    QLineEdit* edit = page->customField()->edit();
    edit->selectAll();
    // With everything selected, one Backspace empties the field. An empty field disables the start
    // button and turns the tile's second line into a prompt instead of a length.
    key(edit, Qt::Key_Backspace);
    drainEvents();
    EXPECT_FALSE(page->startButton()->isEnabled());
    EXPECT_EQ(tileText(*page, StepAwayChoice::custom), QStringLiteral("Custom / Set minutes"));

    // Sixty minutes reads as a whole hour, while 90 below stays in minutes rather than becoming
    // hours and minutes.
    type(edit, QStringLiteral("60"));
    drainEvents();
    EXPECT_EQ(tileText(*page, StepAwayChoice::custom), QStringLiteral("Custom / 1 hour"));
    edit->selectAll();
    type(edit, QStringLiteral("90"));
    drainEvents();
    EXPECT_EQ(tileText(*page, StepAwayChoice::custom), QStringLiteral("Custom / 90 min"));

    // Letters never get in; 481 is out of range and says so.
    edit->selectAll();
    // The x is dropped between the digits, so four keys leave 481. The number stays as typed
    // instead of being clamped; the error and the disabled button hold it back.
    type(edit, QStringLiteral("4x81"));
    drainEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("481"));
    EXPECT_FALSE(page->startButton()->isEnabled());
    EXPECT_FALSE(page->customField()->error().isEmpty());
}

// A line longer than its tile (as in a longer language) takes a second line and the tile
// grows for it, rather than ending in an ellipsis.
TEST_F(StepAwayPageTest, ALongTileLineWrapsAndTheTileGrows) {
    StepAwayPage page(locator);
    page.resize(360, 480);
    page.show();
    drainEvents();
    StepAwayTile* tile = page.tile(StepAwayChoice::walk);
    EXPECT_EQ(tile->height(), 84) << "one line each, as designed";
    tile->setLines(QStringLiteral("1 hour"),
                   QStringLiteral("A walk round the block or the errands put off all week"));
    drainEvents();
    // At least 96 pixels: a lower bound that shows a second line was added without tying the test
    // to the exact line height of the font.
    EXPECT_GE(tile->height(), 84 + 12);
    EXPECT_EQ(tile->height(), tile->heightForWidth(tile->width()));
    EXPECT_EQ(page.tile(StepAwayChoice::custom)->height(), tile->height())
        << "its row grows with it";
}

TEST_F(StepAwayPageTest, EnterStartsAndTheTimerPageTakesOver) {
    save({.onboardingDone = true});
    AppRouter& router = locator.get<AppRouter>();
    router.go(QStringLiteral("/step-away"));
    // The engine has to be running before a step-away can begin; the next test leaves this call
    // out and stays idle.
    engine().start();
    StepAwayPage page(locator);
    page.tile(StepAwayChoice::custom)->click();
    drainEvents();
    QLineEdit* edit = page.customField()->edit();
    edit->selectAll();
    type(edit, QStringLiteral("5"));
    // Return in the field starts the step-away by itself; the start button is not clicked here.
    key(edit, Qt::Key_Return);
    drainEvents();
    // The 5 typed in the field becomes five minutes, and both values are still full because no
    // tick has run since.
    EXPECT_EQ(engine().state(), TimerState(TimerSteppedAway{minutes(5), minutes(5)}));
    EXPECT_EQ(router.currentPath(), QStringLiteral("/"));
}

TEST_F(StepAwayPageTest, AStoppedTimerKeepsThePageAndSaysWhy) {
    save({.onboardingDone = true});
    AppRouter& router = locator.get<AppRouter>();
    router.go(QStringLiteral("/step-away"));
    StepAwayPage page(locator);
    page.tile(StepAwayChoice::coffee)->click();
    click(page.startButton());
    EXPECT_EQ(engine().state(), TimerState(TimerIdle{}));
    EXPECT_EQ(router.currentPath(), QStringLiteral("/step-away"));
    EXPECT_FALSE(page.notice()->isHidden());
    EXPECT_FALSE(page.notice()->text().isEmpty());

    page.frame()->backButton()->click();
    EXPECT_EQ(router.currentPath(), QStringLiteral("/"));
}

class TimerCardsTest : public TimerScreensFixture {
protected:
    // Puts the engine in the catch-up state: a break held through a call, then released.
    void catchUp() {
        save({.workMinutes = 1});
        engine().start();
        // The hold must be on before the 60 ticks below use up the one minute of work, so that the
        // break falls due while it is held.
        engine().setBreakHold(true);
        tickEngine(60);
        engine().setBreakHold(false);
        tickEngine(1);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(std::holds_alternative<TimerCatchUp>(engine().state()))
            << describe(engine().state()).toStdString();
    }
};

TEST_F(TimerCardsTest, CatchUpCountsDownAndOffersLaterOnlyInEasyMode) {
    save({.breakMode = BreakMode::medium});
    // This saves the work length alone, so the test relies on the break mode saved just before
    // still being in force afterwards.
    catchUp();
    {
        CatchUpPage page(locator);
        EXPECT_EQ(page.laterButton(), nullptr);
        // Read before the tick, so the message must show one second less, which proves that the
        // open page follows the engine.
        const auto left = std::get<TimerCatchUp>(engine().state()).remaining;
        tickEngine(1);
        EXPECT_EQ(page.message()->text(),
                  QStringLiteral("We held it back while you were busy. Starting in ") +
                      formatShortClock(left - seconds(1)) + QLatin1Char('.'));
        click(page.stretchButton());
        EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine().state()));
    }
    // Back to a stopped engine, so that catchUp() can run its whole sequence again in the other
    // mode.
    engine().stop();
    save({.breakMode = BreakMode::easy});
    catchUp();
    CatchUpPage page(locator);
    ASSERT_NE(page.laterButton(), nullptr);
    click(page.laterButton());
    EXPECT_EQ(engine().state(), TimerState(TimerSnoozed{seconds(300)}));
}

TEST_F(TimerCardsTest, WelcomeBackSaysHowLongAndStartsOrStops) {
    // A name with markup in it shows whether the greeting treats it as plain characters. QLabel's
    // default format would detect the tags and draw the name in italics.
    save({.userName = QStringLiteral("<i>Ann</i>")});
    engine().start();
    engine().pauseForIdle(minutes(12));
    engine().resumeFromIdle();
    drainEvents();
    ASSERT_TRUE(std::holds_alternative<TimerWelcomeBack>(engine().state()))
        << describe(engine().state()).toStdString();
    {
        WelcomeBackPage page(locator);
        const QString greeting = page.greeting()->text();
        // Either wording passes, with the name or without it, but the name must appear with its
        // tags intact.
        EXPECT_TRUE(greeting == QStringLiteral("Welcome back!") ||
                    greeting == QStringLiteral("Welcome back, <i>Ann</i>!"))
            << greeting.toStdString();
        EXPECT_EQ(page.greeting()->textFormat(), Qt::PlainText);
        // Twelve minutes away gives a number that starts with 1; the rest of the sentence is left
        // open.
        EXPECT_TRUE(page.message()->text().startsWith(QStringLiteral("You were away for 1")))
            << page.message()->text().toStdString();
        click(page.notNowButton());
        EXPECT_EQ(engine().state(), TimerState(TimerIdle{}));
    }
}

} // namespace
} // namespace kibu
