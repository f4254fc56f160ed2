/*
 * Drives the eye rest card through a rest on a clock and timers moved by hand, so twenty minutes
 * pass without waiting. The fixture brings the service to an open rest; the tests then build a
 * card on it and check its text, timers, daily counts, focus and pixels. Time moves in two steps,
 * the clock first and then the timer of the matching interval, and drainEvents lets queued work
 * finish before the checks.
 */
#include "data/repositories/eye_rest_counts.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/eye_rest/eye_rest_card.h"
#include "presentation/theme/app_theme.h"
#include "services/water_prompts.h"
#include "ui/pixels.h"
#include "viewmodels/viewmodel_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

class EyeRestCardTest : public ViewModelFixture {
protected:
    void SetUp() override {
        ViewModelFixture::SetUp();
        // Stored before the engine and the service start, so that both start with eye rests
        // switched on.
        store({.eyeRestEnabled = true});
        engine.start();
        drainEvents();
        rests.start();
        // Twenty working minutes: the rest opens.
        clock.advance(20min);
        timers.fire(20min);
        drainEvents();
        ASSERT_EQ(rests.phase(), EyeRestPhase::resting);
    }

    std::unique_ptr<EyeRestCard> open() {
        auto card = std::make_unique<EyeRestCard>(rests, timers, clock);
        card->resize(400, 120); // the card's window
        card->show();
        drainEvents();
        return card;
    }
    // Whether a one-second timer runs beside the engine's own tick.
    bool ticking() const {
        const auto intervals = timers.activeIntervals();
        // The engine's own tick may be a one-second timer too, so one such interval is discounted
        // while it runs; a further one means a countdown is live.
        return std::count(intervals.begin(), intervals.end(), 1000ms) >
               (engine.isTicking() ? 1 : 0);
    }

    NoWaterPrompts water;
    EyeRestCounts counts{*prefs, clock};
    // Built from water and counts, which must stay declared above it: members are built in order
    // and destroyed in reverse.
    EyeRestService rests{engine, meeting, settings, water, counts, clock, timers};
};

TEST_F(EyeRestCardTest, CountsDownThenThanksAndStopsTicking) {
    auto card = open();
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Look at something far away"));
    EXPECT_EQ(card->countdownLabel()->text(), QStringLiteral("20 s"));
    EXPECT_EQ(card->character()->animation(), SpriteAnimation::lookFar);
    EXPECT_TRUE(ticking());
    clock.advance(6s);
    timers.fire(1000ms);
    // A single tick after six seconds shows 20 - 6 = 14, so the label follows the clock; a count
    // of ticks would say 19.
    EXPECT_EQ(card->countdownLabel()->text(), QStringLiteral("14 s"));
    clock.advance(14s);
    // 6 s + 14 s fill the whole rest, and firing its 20 s timer ends it.
    timers.fire(20s);
    drainEvents();
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Thanks! Back to it."));
    EXPECT_TRUE(card->skipButton()->isHidden());
    EXPECT_FALSE(ticking()) << "nothing counts down during the thanks";
    EXPECT_EQ(counts.takenToday(), 1);
}

TEST_F(EyeRestCardTest, SkipAndEscapeEndTheRestAtOnce) {
    struct Case {
        const char* name;
        std::function<void(EyeRestCard&)> act;
    };
    const Case cases[] = {
        {"Skip", [](EyeRestCard& c) { c.skipButton()->click(); }},
        {"Escape",
         [](EyeRestCard& c) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // Sent straight to the card, so the case does not depend on which window has the
             // focus.
             QCoreApplication::sendEvent(&c, &press);
         }},
    };
    int skipped = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses up the rest that SetUp opened, so the second has to work another
        // twenty minutes for a new one.
        if (rests.phase() != EyeRestPhase::resting) {
            clock.advance(20min);
            timers.fire(20min);
            drainEvents();
        }
        ASSERT_EQ(rests.phase(), EyeRestPhase::resting);
        auto card = open();
        c.act(*card);
        drainEvents();
        EXPECT_EQ(rests.phase(), EyeRestPhase::down);
        // Both ways out count as skips: 1 after the first case, 2 after the second.
        EXPECT_EQ(counts.skippedToday(), ++skipped);
        EXPECT_FALSE(ticking());
    }
}

TEST_F(EyeRestCardTest, TakesNoFocusWhenItAppears) {
    QWidget other;
    other.show();
    other.activateWindow();
    other.setFocus();
    drainEvents();
    auto card = open();
    EXPECT_FALSE(card->hasFocus());
    EXPECT_EQ(card->skipButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(card->focusPolicy(), Qt::StrongFocus) << "Tab from another window must not land here";
}

// The card stands in a corner over other windows: outlined, on its own surface, the companion
// drawn on its tile, in either palette.
TEST_F(EyeRestCardTest, DrawnInBothPalettes) {
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.install();
        auto card = open();
        const QImage image = picture(*card);
        const int w = image.width();
        const int h = image.height();
        for (const QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0)})
            EXPECT_TRUE(near(image.pixel(edge), theme.palette.border)) << hex(image.pixel(edge));
        EXPECT_TRUE(near(image.pixel(w - 2, h - 2), theme.palette.surface));
        // The companion's tile holds more than the panel colour.
        int drawn = 0;
        for (int y = 16; y < 72; ++y)
            for (int x = 16; x < 72; ++x)
                drawn += near(image.pixel(x, y), theme.palette.panel) ||
                                 near(image.pixel(x, y), theme.palette.surface)
                             ? 0
                             : 1;
        // The square scanned is 56 by 56, or 3136 pixels, of which more than 100 must be neither
        // panel nor surface colour.
        EXPECT_GT(drawn, 100);
    }
    // The loop ends with the dark theme installed; light is put back so later tests in this
    // program do not inherit it.
    AppTheme::light().install();
}

} // namespace
} // namespace kibu
