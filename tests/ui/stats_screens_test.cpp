// The water card, the stats window and the about window, built from small fixtures. Each test
// also keeps a picture of its screen in both palettes under the build folder
// (screens/<name>-light.png, -dark.png) for review.
#include "presentation/common/number_field.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/segmented_buttons.h"
#include "presentation/common/transient_message.h"
#include "presentation/features/about/about_view.h"
#include "presentation/features/about/acknowledgements_dialog.h"
#include "presentation/features/stats/model/history_export.h"
#include "presentation/features/stats/model/stats_cubit.h"
#include "presentation/features/stats/stats_charts.h"
#include "data/repositories/eye_rest_counts.h"
#include "presentation/features/stats/stats_view.h"
#include "presentation/features/water_card/water_card_view.h"
#include "presentation/theme/app_theme.h"
#include "support/fake_window_manager.h"
#include "ui/keys.h"
#include "ui/plain_text.h"
#include "viewmodels/history_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// Renders the widget in both palettes into the build folder's screens/ folder.
void keepPictures(QWidget& widget, const QString& name) {
    // KIBU_BINARY_DIR has to be a string literal, since it is joined to "/screens" at compile
    // time.
    const QString dir = QStringLiteral(KIBU_BINARY_DIR "/screens");
    QDir().mkpath(dir);
    for (const auto& [theme, suffix] :
         {std::pair{AppTheme::light(), "light"}, std::pair{AppTheme::dark(), "dark"}}) {
        // Installing a theme affects the whole application, not just this widget. The repaint
        // request and the round of events let the widget take up the new colours before it is
        // grabbed.
        theme.install();
        widget.update();
        QApplication::processEvents();
        widget.grab().save(dir + QLatin1Char('/') + name + QLatin1Char('-') +
                           QString::fromLatin1(suffix) + QStringLiteral(".png"));
    }
    // Puts the light theme back, as the tests go on checking the same widget after taking
    // pictures.
    AppTheme::light().install();
}

// Builds the water card over the fixture's stores and records each height the card reports. The
// callback captures the fixture, so a card must not outlive its test.
class WaterCardViewTest : public test::WaterPromptFixture {
protected:
    void SetUp() override { AppTheme::light().install(); }
    std::unique_ptr<WaterCardView>
    make(const QString& greeting = QStringLiteral("Time for some water?")) {
        auto view = std::make_unique<WaterCardView>(
            std::make_unique<WaterCardCubit>(reminder, settings, water, clock), greeting,
            [this](double h) { heights.push_back(h); });
        view->resize(360, 190);
        view->show();
        settle();
        return view;
    }
    // Storing a drink and updating the card can take several steps, each queued by the one before,
    // so one round of events may not be enough.
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    std::vector<double> heights;
};

TEST_F(WaterCardViewTest, PresetsAndTodaysLine) {
    drink(today(), 750, 8);
    auto view = make();
    QStringList labels;
    for (auto* b : view->presetButtons())
        labels << b->text();
    // The presets come from the fixture. 1,500 shows that button labels group thousands just like
    // the line with the day's total.
    EXPECT_EQ(labels, (QStringList{"150 ml", "330 ml", "1,500 ml"}));
    EXPECT_EQ(view->totalLine()->text(), "750 of 2,500 ml today");
    keepPictures(*view, QStringLiteral("water-card"));

    // Presses the 330 ml preset: 750 + 330 = 1080. A stored drink also closes the open prompt.
    view->presetButtons()[1]->click();
    settle();
    EXPECT_EQ(water.totalFor(today()), 1080);
    EXPECT_FALSE(reminder.promptOpen());
}

TEST_F(WaterCardViewTest, TypedAmountsFrom50To2000AndEnter) {
    auto view = make();
    EXPECT_FALSE(view->typedRow()->isVisible());
    // Taken after the card is shown, so heights[before - 1] is the closed card's height. This
    // relies on the card having reported at least once by now.
    const std::size_t before = heights.size();
    view->otherButton()->click();
    settle();
    ASSERT_TRUE(view->typedRow()->isVisible());
    EXPECT_EQ(heights.size(), before + 1) << "one report for the new height";
    EXPECT_GT(heights.back(), heights[before - 1]);
    EXPECT_EQ(heights.back(), view->cardHeight());
    QLineEdit* edit = view->amountField()->edit();
    // Some test platforms never activate a window and then have no focus widget at all. The check
    // fails only if the focus went to some other widget.
    EXPECT_TRUE(edit->hasFocus() || QApplication::focusWidget() == nullptr);

    // Both limits and their nearest neighbours outside, plus text that is no number.
    struct Case {
        const char* typed;
        bool enabled;
    } cases[] = {{"49", false}, {"50", true}, {"2000", true}, {"2001", false}, {"abc", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->clear();
        test::type(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(view->addButton()->isEnabled(), c.enabled);
    }
    // Enter must obey the same range as the button; a disabled button alone would not stop the
    // key.
    edit->clear();
    test::type(edit, QStringLiteral("2001"));
    test::key(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(water.totalFor(today()), 0) << "Enter with 2001 does nothing";
    EXPECT_TRUE(reminder.promptOpen());
    keepPictures(*view, QStringLiteral("water-card-other"));

    edit->clear();
    test::type(edit, QStringLiteral("50"));
    test::key(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(water.totalFor(today()), 50);

    // The row is still open after the 50 ml were stored, so this press closes it and the height
    // falls back to the first one.
    view->otherButton()->click();
    settle();
    EXPECT_FALSE(view->typedRow()->isVisible()) << "a second press hides the row again";
    EXPECT_EQ(heights.back(), heights[before - 1]);
}

TEST_F(WaterCardViewTest, AFailedWriteShowsTheErrorLineAndTheCardStays) {
    auto view = make();
    // Only the next write fails, so the second press of the same button can succeed.
    io.failNextWrite();
    view->presetButtons()[0]->click();
    settle();
    EXPECT_TRUE(view->errorLine()->isVisible());
    EXPECT_TRUE(reminder.promptOpen());
    view->presetButtons()[0]->click();
    settle();
    EXPECT_FALSE(view->errorLine()->isVisible());
    // 150 and not 300: the failed attempt left nothing behind, and the retry counted once.
    EXPECT_EQ(water.totalFor(today()), 150);
}

// Gives each test a full week of records that ends today, so the expected figures in the tests
// below can be worked out from SetUp.
class StatsViewTest : public test::HistoryFixture {
protected:
    void SetUp() override {
        AppTheme::light().install();
        // With today on a Sunday, the seven days form one week from Monday to Sunday.
        setToday({2025, 3, 9}, 16); // a Sunday
        const std::int64_t week[] = {0, 2, 1, 0, 6, 3, 1};
        // i - 6 runs from -6 to 0, so the list goes from Monday 3 March to today. Only today has
        // 125 focus minutes, 2 skips and a streak of 5, which makes a card that reads the wrong
        // day stand out.
        for (int i = 0; i < 7; ++i)
            dayRecord(today().addDays(i - 6), {.breaksTaken = week[i],
                                               .focusMinutes = i == 6 ? 125 : 60,
                                               .skipsUsed = i == 6 ? 2 : 0,
                                               .streak = i == 6 ? 5 : 0});
        saveSettings({.waterEnabled = true});
        // A small drink today and a large one yesterday, so undoing today's leaves a record
        // behind.
        drink(today(), 250, 9, 5);
        drink(today().addDays(-1), 2000);
    }
    // The dialogs are empty unless a test passes its own; only the export test does, as it is the
    // one to press the export button.
    std::unique_ptr<StatsView> make(ExportDialogs dialogs = {},
                                    const QString& name = QStringLiteral("Ana")) {
        auto view = std::make_unique<StatsView>(
            std::make_unique<StatsCubit>(engine, settings, stats, water, clock, timers), wm, name,
            [this] { ++backs; }, std::make_unique<HistoryExport>(db), std::move(dialogs));
        view->resize(840, 640);
        view->show();
        QApplication::processEvents();
        return view;
    }

    // Has to stand before the engine: members are built in the order they are declared, and the
    // engine is given the sink.
    NullStatsSink sink;
    TimerEngine engine{settings, sink, clock, timers};
    test::FakeWindowManager wm;
    int backs = 0;
};

TEST_F(StatsViewTest, CardsChartsAndTheMascotFromTheStore) {
    auto view = make();
    // Today's record in card form: 1 break, 125 minutes as 2h 05m, a streak of 5 days and 2 skips.
    EXPECT_EQ(view->cardValues(), (QStringList{"1", "2h 05m", "5 days", "2"}));
    const auto& heights = view->weekChart()->heights();
    // The busiest day, with 6 breaks, takes the full 150, so each break is worth 25: 2 gives 50
    // and 3 gives 75. Days without a break keep a sliver of 3.
    EXPECT_EQ(heights, (std::vector<double>{3, 50, 25, 3, 150, 75, 25}));
    EXPECT_EQ(view->mascotText(), "5 days in a row. Keep going!");
    EXPECT_EQ(view->mascot()->animation(), SpriteAnimation::thumbsUp);
    EXPECT_EQ(view->monthGrid()->tileSide(), 34);
    EXPECT_TRUE(view->waterSection()->isVisible());
    EXPECT_EQ(view->waterChart()->accessibleName(), "Water this week");
    // Amounts are read in litres with at most one decimal here: 2000 ml is 2 and 250 ml is 0.2.
    EXPECT_EQ(view->waterChart()->accessibleDescription(),
              "Mon 0, Tue 0, Wed 0, Thu 0, Fri 0, Sat 2, Today 0.2");
    keepPictures(*view, QStringLiteral("stats"));

    view->rangeSwitch()->buttons()[1]->click();
    EXPECT_EQ(view->waterRange(), WaterRange::year);
    EXPECT_EQ(view->waterChart()->accessibleName(), "Water this year");

    // Undo removes today's drink; the section follows the water log.
    view->undoButton()->click();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(water.totalFor(today()), 0);
    // Yesterday's 2000 ml are still stored, but the button goes away once today has no drink left
    // to undo.
    EXPECT_FALSE(view->undoButton()->isVisibleTo(view.get()));
}

// The day's eye rests join the cards row only while eye rests are on, and follow each rest.
TEST_F(StatsViewTest, EyeRestsTodayShowOnlyWhileEyeRestsAreOn) {
    // Declared before the view, which is given a pointer to it, so the counts are destroyed after
    // the view.
    EyeRestCounts counts(*prefs, clock);
    for (int i = 0; i < 3; ++i)
        counts.recordTaken();
    counts.recordSkipped();
    // Built by hand because make() passes no eye rest counts to the cubit.
    auto view = std::make_unique<StatsView>(
        std::make_unique<StatsCubit>(engine, settings, stats, water, clock, timers, &counts), wm,
        std::nullopt, [] {}, std::make_unique<HistoryExport>(db), ExportDialogs{});
    view->resize(840, 640);
    view->show();
    QApplication::processEvents();
    // Four rests are already recorded, so it is the setting and not a lack of data that hides the
    // card.
    EXPECT_FALSE(view->eyeRestCard()->isVisible());

    // The view is already open and has to show the card without being rebuilt.
    saveSettings({.waterEnabled = true, .eyeRestEnabled = true});
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(view->eyeRestCard()->isVisible());
    EXPECT_EQ(view->eyeRestCard()->accessibleName(), "Eye rests today: 3, 1 skipped");
    EXPECT_EQ(view->cardValues(), (QStringList{"1", "2h 05m", "5 days", "2"}))
        << "the other cards keep their places";
    keepPictures(*view, QStringLiteral("stats-eye-rests"));

    // No setting is saved this time, so the new number can only come from the counts themselves.
    counts.recordTaken();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(view->eyeRestCard()->accessibleName(), "Eye rests today: 4, 1 skipped");
}

TEST_F(StatsViewTest, ANameWithMarkupIsShownAsTyped) {
    // Moving the clock makes yesterday of the fixture's last recorded day.
    setToday(today().addDays(1), 9); // no break yet: the mascot greets by name
    auto view = make({}, QStringLiteral("<h1>Ann</h1>"));
    const QString line = QStringLiteral("Ready for your first stretch, <h1>Ann</h1>?");
    EXPECT_EQ(view->mascotText(), line);
    // The text alone would be equal even if a label rendered the tags as a heading, so the way it
    // is displayed is checked too.
    EXPECT_TRUE(test::showsAsTyped(*view, line));
}

TEST_F(WaterCardViewTest, ANameWithMarkupIsShownAsTyped) {
    // The greeting is passed in ready-made, with the name already in it, so the card itself has to
    // treat the whole line as plain text.
    const QString greeting = QStringLiteral("Time for some water, <b>Ann</b>?");
    auto view = make(greeting);
    EXPECT_TRUE(test::showsAsTyped(*view, greeting));
}

// The water chart's selector shows the range the chart shows, to the eye and to screen readers.
TEST_F(StatsViewTest, TheWaterRangeSelectorShowsTheChosenRange) {
    auto view = make();
    const std::vector<QPushButton*>& buttons = view->rangeSwitch()->buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // The year comes first because the chart starts on the week. Going back to the week then shows
    // that the selector works in both directions.
    const struct {
        int index;
        WaterRange range;
        const char* title;
    } choices[] = {{1, WaterRange::year, "Water this year"},
                   {0, WaterRange::week, "Water this week"}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.title);
        buttons[std::size_t(choice.index)]->click();
        QApplication::processEvents();
        EXPECT_EQ(view->waterRange(), choice.range);
        EXPECT_EQ(view->waterChart()->accessibleName(), QString::fromUtf8(choice.title));
        // Both buttons are checked in each round, so a selector that left the old choice marked
        // beside the new one would fail.
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(buttons[std::size_t(i)]);
            ASSERT_TRUE(button);
            EXPECT_EQ(button->role(), QAccessible::RadioButton);
            EXPECT_EQ(buttons[std::size_t(i)]->isChecked(), i == choice.index) << i;
            EXPECT_EQ(button->state().checked, i == choice.index) << i;
        }
        if (choice.range == WaterRange::year)
            keepPictures(*view->waterChart(), QStringLiteral("stats-water-year"));
    }
}

TEST_F(StatsViewTest, ScaleIsTheGoalWhenItIsLarger) {
    // The goal of 4 is above the highest value of 3, so it sets the scale: 3 / 4 * 150 = 112.5.
    EXPECT_EQ(WeekChart::barHeights({0, 1, 3, 0, 0, 2, 1}, 4)[2], 112.5);
    // No goal and nothing drunk: slivers, never a division by zero.
    EXPECT_EQ(WeekChart::barHeights({0, 0}, 0), (std::vector<double>{3, 3}));
    // A goal below zero does not count, so the largest amount sets the scale and 500 reaches the
    // full 150.
    EXPECT_EQ(WeekChart::barHeights({0, 500}, -100), (std::vector<double>{3, 150}));
    WaterRing ring;
    // With a goal of 0 there is no share to work out, so the ring stays empty and shows no
    // percentage.
    ring.setAmounts(500, 0);
    EXPECT_EQ(ring.progress(), 0);
    EXPECT_EQ(ring.percentText(), "");
    // 750 of 2000 is 37.5 percent, shown rounded to 38.
    ring.setAmounts(750, 2000);
    EXPECT_EQ(ring.percentText(), "38%");
}

TEST_F(StatsViewTest, ExportWritesTheStoredRecordsAndAsksBeforeReplacing) {
    QTemporaryDir target;
    int asked = 0;
    bool replace = false;
    // The two functions stand in for the folder chooser and the question about replacing files.
    // They capture the locals above by reference, which is why those are declared before the view.
    auto view = make({[&](QWidget*) { return target.path(); },
                      [&](QWidget*, const QStringList& existing) {
                          ++asked;
                          EXPECT_EQ(existing, HistoryExport::fileNames());
                          return replace;
                      }});
    // The files are read right after the click with no round of events between, so the export has
    // to be finished when click() returns.
    view->exportButton()->click();
    EXPECT_EQ(asked, 0);
    // A second export object over the same database supplies the expected bytes. The line count
    // further down does not rely on that class being right.
    const auto expected = HistoryExport(db).files();
    for (const auto& file : expected) {
        QFile f(QDir(target.path()).filePath(file.name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), file.content);
    }
    QFile daily(QDir(target.path()).filePath(QStringLiteral("kibu-daily-stats.csv")));
    ASSERT_TRUE(daily.open(QIODevice::ReadOnly));
    EXPECT_EQ(daily.readAll().count("\r\n"), 8) << "a header and the seven stored days";

    // A later export into the same folder asks first; "no" leaves the files alone.
    drink(today(), 300, 15);
    // The new drink is in the store but must not reach the file, as the answer is still no: it
    // keeps its header and the two drinks from SetUp.
    view->exportButton()->click();
    EXPECT_EQ(asked, 1);
    QFile drinks(QDir(target.path()).filePath(QStringLiteral("kibu-water-entries.csv")));
    ASSERT_TRUE(drinks.open(QIODevice::ReadOnly));
    EXPECT_EQ(drinks.readAll().count("\r\n"), 3);
    // Closed so that it can be opened again from the start after the export replaces its content.
    drinks.close();
    replace = true;
    view->exportButton()->click();
    ASSERT_TRUE(drinks.open(QIODevice::ReadOnly));
    // This time the answer is yes, and the third drink adds one line.
    EXPECT_EQ(drinks.readAll().count("\r\n"), 4);
}

class AboutViewTest : public test::HistoryFixture {
protected:
    void SetUp() override { AppTheme::light().install(); }
    test::FakeWindowManager wm;
};

TEST_F(AboutViewTest, VersionHistoryAndLinkCopied) {
    // 320 minutes are shown as 5h 20m and 3500 ml as 3.5 L in the sentence checked below.
    dayRecord(today(), {.breaksTaken = 12, .focusMinutes = 320});
    drink(today(), 3500);
    AppInfoService info(AppVersion{QStringLiteral("1.4.0"), QStringLiteral("12")});
    int shares = 0;
    // The second action contains no co_await or co_return, so it is an ordinary function that
    // throws as soon as it is called. The view has to guard the call itself and not just the wait
    // for its result.
    AboutActions actions{[] {},
                         []() -> QCoro::Task<void> { throw std::runtime_error("no browser"); },
                         [&shares]() -> QCoro::Task<bool> {
                             ++shares;
                             co_return true;
                         }};
    AboutView view(std::make_unique<AboutCubit>(info, stats, water), wm, actions);
    view.resize(720, 560);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.versionLine()->text(), "Version 1.4.0 (12)   " + AboutView::footer());
    EXPECT_EQ(view.historyLabel()->text(),
              "Together you have taken 12 breaks, 5h 20m of focus, 3.5 L of water.");
    keepPictures(view, QStringLiteral("about"));

    view.shareButton()->click();
    QApplication::processEvents();
    // The same message widget is used again below for the failure, so its pointer is kept.
    auto* message = view.findChild<TransientMessage*>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Link copied");
    EXPECT_EQ(shares, 1);

    // A failing button is caught, logged and shown; nothing ends.
    test::LogCapture log;
    view.visitButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(message->text(), "Could not open the website");
    // last() needs a list with at least one line, so an empty log has to stop the test here.
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().last().startsWith("AboutView: could not open the site: no browser"));
}

TEST(AcknowledgementsTest, EveryComponentHasItsLicenceText) {
    for (const auto& c : AcknowledgementsDialog::components()) {
        SCOPED_TRACE(c.name.toStdString());
        // The length is a simple guard against a missing file or a stub in place of the full text.
        EXPECT_GT(AcknowledgementsDialog::licenceText(c).size(), 200);
    }
    AcknowledgementsDialog dialog(QStringLiteral("Version 1.4.0 (12)"));
    EXPECT_EQ(dialog.list()->count(), 5);
    // Debian's copyright files shown as a person reads them: who and which licence, no fields of
    // the packaging, no lines broken twice.
    dialog.resize(720, 480);
    dialog.show();
    // No row has been chosen yet, so this also shows that the dialog opens with the first
    // component's text in place.
    const QString qt = dialog.text()->toPlainText();
    EXPECT_TRUE(qt.startsWith(QStringLiteral("Qt 6\n\n© "))) << qt.left(200).toStdString();
    EXPECT_TRUE(qt.contains(QStringLiteral("\nLicence: LGPL-3 or GPL-2\n")));
    for (const char* field : {"Format:", "Files-Excluded", "Upstream-Name", "Files: "})
        EXPECT_FALSE(qt.contains(QLatin1String(field))) << field;
    EXPECT_TRUE(qt.contains(QStringLiteral("This program is free software: you can redistribute it "
                                           "and/or modify it under the terms")));
    keepPictures(dialog, QStringLiteral("acknowledgements"));
    // Row 4 is the last of the five; choosing it has to replace the text shown.
    dialog.list()->setCurrentRow(4);
    EXPECT_TRUE(dialog.text()->toPlainText().contains("SIL OPEN FONT LICENSE"));
}

} // namespace
} // namespace kibu
