/*
 * Drives the settings window through its own controls and checks both what a pane shows and what
 * reaches the settings store. A test usually prepares the store, opens the page on a pane, finds a
 * control by its text, accessible name or position, operates it, lets pending events run and then
 * reads the store back. Some tests also change the store while a page is open, or make a save or a
 * system change fail, to see how the controls fall back. The lookup helpers search the pane shown
 * at that moment, so a control has to be looked up again after a switch of panes.
 */
#include "data/repositories/exercise_repository.h"
#include "presentation/common/number_field.h"
#include "presentation/common/pill_chip.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/common/value_slider.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/features/settings/settings_page.h"
#include "presentation/features/settings/settings_panes.h"
#include "presentation/features/settings/timer_pane.h"
#include "presentation/theme/app_theme.h"
#include "support/fake_window_manager.h"
#include "ui/keys.h"
#include "viewmodels/viewmodel_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kibu {
namespace {

using namespace test;

// The page gets the window manager of this fixture and a callback that captures the fixture, so a
// page must not outlive its test. Tests keep it in a local unique_ptr for that reason.
class SettingsPageTest : public ViewModelFixture {
protected:
    void SetUp() override {
        ViewModelFixture::SetUp();
        AppTheme::light().install();
    }

    // Without a pane the choice is left to the page, which then starts on the timer pane. Events
    // are drained before returning, so tests start from a page that has been shown and has handled
    // what was queued.
    std::unique_ptr<SettingsPage> open(std::optional<SettingsPane> pane = std::nullopt) {
        auto page = std::make_unique<SettingsPage>(
            std::make_unique<SettingsCubit>(meeting, settings, startup, statsRepo), pane, windows,
            [this] { ++backs; });
        page->resize(760, 620);
        page->show();
        drainEvents();
        return page;
    }

    // The chip labelled text in the shown pane.
    static PillChip* chip(const SettingsPage& page, const QString& text) {
        // The search includes hidden chips and returns the first match, or null if there is none.
        for (auto* c : page.view()->paneWidget()->findChildren<PillChip*>())
            if (c->text() == text)
                return c;
        return nullptr;
    }
    // Switches are told apart by their accessible name, so changing that name for screen readers
    // also changes what tests must ask for. Null means the shown pane has no such switch.
    static ToggleSwitch* toggle(const SettingsPage& page, const QString& name) {
        for (auto* t : page.view()->paneWidget()->findChildren<ToggleSwitch*>())
            if (t->accessibleName() == name)
                return t;
        return nullptr;
    }
    // The index counts the pane's number fields in the order findChildren gives them, hidden ones
    // included, which is how tests can ask whether a field is visible. An index past the end gives
    // null.
    static NumberField* field(const SettingsPage& page, int index = 0) {
        auto fields = page.view()->paneWidget()->findChildren<NumberField*>();
        return index < fields.size() ? fields[index] : nullptr;
    }
    // A handler run in the first pass can queue more work, such as a refresh after a save; the
    // second pass gives that work its turn before a test looks at the result.
    void settle() {
        drainEvents();
        drainEvents();
    }

    FakeWindowManager windows;
    // Counts calls of the page's back callback, so a test can tell one call from two.
    int backs = 0;
};

TEST_F(SettingsPageTest, OpensOnTheRoutesPaneAndTheSidebarSwitchesPanes) {
    auto page = open(SettingsPane::water);
    EXPECT_EQ(page->view()->pane(), SettingsPane::water);
    EXPECT_TRUE(page->view()->entry(SettingsPane::water)->isChecked());
    EXPECT_EQ(page->view()->paneWidget()->accessibleName(), QStringLiteral("Water"));

    page->view()->entry(SettingsPane::general)->click();
    EXPECT_EQ(page->view()->pane(), SettingsPane::general);
    EXPECT_FALSE(page->view()->entry(SettingsPane::water)->isChecked());
    EXPECT_NE(toggle(*page, QStringLiteral("Sounds")), nullptr);

    // A page opened with no route does not inherit the pane of the one still open beside it.
    auto plain = open();
    EXPECT_EQ(plain->view()->pane(), SettingsPane::timer);
}

// Screen readers hear the sidebar as a tab list whose selected tab is the shown pane, and can
// switch panes through a tab's default action.
TEST_F(SettingsPageTest, TheSidebarReadsAsTabsWithTheShownPaneSelected) {
    auto page = open(SettingsPane::water);
    // Qt keeps ownership of these interfaces, so they are not deleted here. They answer from the
    // live widget, which is why the same two pointers can be asked again after the switch of
    // panes.
    QAccessibleInterface* water =
        QAccessible::queryAccessibleInterface(page->view()->entry(SettingsPane::water));
    QAccessibleInterface* general =
        QAccessible::queryAccessibleInterface(page->view()->entry(SettingsPane::general));
    ASSERT_TRUE(water && general);
    EXPECT_EQ(water->role(), QAccessible::PageTab);
    EXPECT_EQ(water->text(QAccessible::Name), QStringLiteral("Water"));
    ASSERT_TRUE(water->parent());
    EXPECT_EQ(water->parent()->role(), QAccessible::PageTabList);
    EXPECT_EQ(water->parent()->text(QAccessible::Name), QStringLiteral("Settings sections"));
    EXPECT_TRUE(water->state().selectable);
    EXPECT_TRUE(water->state().selected);
    EXPECT_FALSE(general->state().selected);

    ASSERT_TRUE(general->actionInterface());
    const QStringList actions = general->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.first(), QAccessibleActionInterface::pressAction());
    // Presses the tab the way assistive software does, without a mouse event, so a tab that
    // reacted to the mouse alone would fail here.
    general->actionInterface()->doAction(actions.first());
    drainEvents();
    EXPECT_EQ(page->view()->pane(), SettingsPane::general);
    EXPECT_TRUE(general->state().selected);
    EXPECT_FALSE(water->state().selected);
}

// Walks the custom length through its states: stored before opening, chosen by chip, typed
// wrongly, typed correctly, and left again for a preset.
TEST_F(SettingsPageTest, CustomFocusLength) {
    store({.workMinutes = 37});
    {
        // This page is closed at the end of the block, so the next one is built from the stored 50
        // and carries over no custom mode.
        auto page = open();
        EXPECT_TRUE(chip(*page, QStringLiteral("Custom"))->isSelected());
        EXPECT_FALSE(chip(*page, QStringLiteral("25 min"))->isSelected());
        ASSERT_TRUE(field(*page)->isVisible());
        EXPECT_EQ(field(*page)->text(), QStringLiteral("37"));
    }
    store({.workMinutes = 50});
    auto page = open();
    EXPECT_TRUE(chip(*page, QStringLiteral("50 min"))->isSelected());
    EXPECT_FALSE(field(*page)->isVisible());

    // Choosing Custom only opens an empty, focused field. The stored 50 stays until a valid number
    // is typed, so looking at the option changes nothing.
    chip(*page, QStringLiteral("Custom"))->click();
    settle();
    ASSERT_TRUE(field(*page)->isVisible());
    EXPECT_EQ(field(*page)->text(), QString());
    EXPECT_TRUE(field(*page)->edit()->hasFocus());
    EXPECT_EQ(settings.load().workMinutes, 50);

    // 0 lies below the lowest accepted length of 1, so the field explains the range.
    type(field(*page)->edit(), QStringLiteral("0"));
    settle();
    EXPECT_EQ(field(*page)->error(), QStringLiteral("Enter 1 to 240"));
    // The text is added to the 0 already there. "025" reads as 25, so the error goes and 25 is
    // stored.
    type(field(*page)->edit(), QStringLiteral("25")); // "025"
    settle();
    EXPECT_EQ(field(*page)->error(), QString());
    EXPECT_EQ(settings.load().workMinutes, 25);
    // 25 is also a preset. If the chip were picked from the value alone, the field would vanish
    // while the user is still typing, for example on the way from 25 to 250.
    EXPECT_TRUE(chip(*page, QStringLiteral("Custom"))->isSelected()) << "custom mode stays on";

    chip(*page, QStringLiteral("45 min"))->click();
    settle();
    EXPECT_FALSE(field(*page)->isVisible());
    EXPECT_EQ(settings.load().workMinutes, 45);
    EXPECT_TRUE(chip(*page, QStringLiteral("45 min"))->isSelected());
}

// Leaving a custom length for a preset chip: the pane shows the stored preset, whether the
// custom length was stored before the window opened or typed into it.
TEST_F(SettingsPageTest, APresetChipAfterACustomLengthShowsThePreset) {
    // The first round opens with 37 already stored; the second opens with 50 and reaches 37 by
    // typing. Both must arrive at the same state before the preset is pressed.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed 37" : "37 stored");
        store({.workMinutes = typed ? 50 : 37});
        auto page = open();
        if (typed) {
            chip(*page, QStringLiteral("Custom"))->click();
            settle();
            type(field(*page)->edit(), QStringLiteral("37"));
            settle();
        }
        // These are preconditions: if the custom length was not in force here, the checks after
        // the preset chip would prove nothing.
        ASSERT_EQ(settings.load().workMinutes, 37);
        ASSERT_TRUE(chip(*page, QStringLiteral("Custom"))->isSelected());

        chip(*page, QStringLiteral("45 min"))->click();
        settle();
        EXPECT_EQ(settings.load().workMinutes, 45);
        EXPECT_TRUE(chip(*page, QStringLiteral("45 min"))->isSelected());
        EXPECT_FALSE(chip(*page, QStringLiteral("Custom"))->isSelected());
        EXPECT_TRUE(field(*page)->isHidden());
        // The chip's look and its accessible state are checked separately, because a chip could be
        // painted as selected while a screen reader still announces the old choice.
        QAccessibleInterface* custom =
            QAccessible::queryAccessibleInterface(chip(*page, QStringLiteral("Custom")));
        QAccessibleInterface* preset =
            QAccessible::queryAccessibleInterface(chip(*page, QStringLiteral("45 min")));
        ASSERT_TRUE(custom && preset);
        EXPECT_FALSE(custom->state().checked);
        EXPECT_TRUE(preset->state().checked);

        // Choosing "Custom" again starts the field empty: 45 is a preset.
        chip(*page, QStringLiteral("Custom"))->click();
        settle();
        ASSERT_FALSE(field(*page)->isHidden());
        EXPECT_EQ(field(*page)->text(), QString());
        EXPECT_EQ(settings.load().workMinutes, 45);
    }
}

// A custom length stored elsewhere opens the field; typing a preset into it keeps custom mode.
TEST_F(SettingsPageTest, TypingAPresetIntoAFieldOpenedByAStoredLengthKeepsCustomMode) {
    store({.workMinutes = 50});
    auto page = open();
    // The page is already open, so the field can only appear if the page follows changes made to
    // the store from outside.
    store({.workMinutes = 37});
    settle();
    ASSERT_FALSE(field(*page)->isHidden());
    ASSERT_EQ(field(*page)->text(), QStringLiteral("37"));
    // Without the selection, 25 would be added to the 37 and give 3725, which is out of range.
    field(*page)->edit()->selectAll();
    type(field(*page)->edit(), QStringLiteral("25"));
    settle();
    EXPECT_EQ(settings.load().workMinutes, 25);
    EXPECT_TRUE(chip(*page, QStringLiteral("Custom"))->isSelected());
    EXPECT_FALSE(field(*page)->isHidden());
}

// The eye-rest row of the Timer pane: off with 20 minutes and 20 seconds at first; each control
// stores its own setting, and a stored value comes back as the chosen chip.
TEST_F(SettingsPageTest, EyeRestRowStoresItsSwitchIntervalAndLength) {
    auto page = open(SettingsPane::timer);
    // The cast gives access to the pane's own choices. That matters because both start at 20 and
    // could not be told apart by value.
    auto* pane = dynamic_cast<TimerPane*>(page->view()->paneWidget());
    ASSERT_NE(pane, nullptr);
    ToggleSwitch* on = toggle(*page, QStringLiteral("Eye rests"));
    ASSERT_NE(on, nullptr);
    EXPECT_FALSE(on->isChecked());
    EXPECT_EQ(pane->eyeRestInterval()->selected(), 20);
    EXPECT_EQ(pane->eyeRestLength()->selected(), 20);

    // Ties a choice to the label to press and to the one setting that press should change. Reading
    // through a function lets minutes and seconds share the loop below.
    struct Case {
        settings_pane::IntChoice* choice;
        const char* label;
        std::function<std::int64_t(const Settings&)> stored;
        std::int64_t expected;
    };
    // The length is changed twice, from 20 to 60 and then to 10, so both a step up and a step down
    // are stored.
    const Case cases[] = {
        {pane->eyeRestInterval(), "45 min", [](auto& s) { return s.eyeRestIntervalMinutes; }, 45},
        {pane->eyeRestLength(), "60 s", [](auto& s) { return s.eyeRestSeconds; }, 60},
        {pane->eyeRestLength(), "10 s", [](auto& s) { return s.eyeRestSeconds; }, 10},
    };
    // Labels are compared within the case's own choice, not across the pane, since other rows may
    // offer a chip with the same text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PillChip* target = nullptr;
        for (PillChip* chip : c.choice->chips())
            if (chip->text() == QLatin1String(c.label))
                target = chip;
        ASSERT_NE(target, nullptr);
        target->click();
        settle();
        EXPECT_EQ(c.stored(settings.load()), c.expected);
        EXPECT_TRUE(target->isSelected());
    }
    on->click();
    settle();
    EXPECT_TRUE(settings.load().eyeRestEnabled);
    // 50 is the work length in force before any control was touched, so a save that replaced the
    // whole settings with defaults or mixed up the fields would be noticed if it moved this one.
    EXPECT_EQ(settings.load().workMinutes, 50) << "nothing else is stored differently";

    // Only the interval is given, yet the switch is still on in the reopened page: store() changes
    // the named settings and leaves the others as they were.
    store({.eyeRestIntervalMinutes = 30});
    auto again = open(SettingsPane::timer);
    auto* reopened = dynamic_cast<TimerPane*>(again->view()->paneWidget());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->eyeRestInterval()->selected(), 30);
    EXPECT_TRUE(toggle(*again, QStringLiteral("Eye rests"))->isChecked());
}

TEST_F(SettingsPageTest, BreakModePaneShowsWhatEachModeNeeds) {
    // Records three skipped breaks in a row, starting at 8:00, 8:10 and 8:20 and lasting five
    // minutes each. They are what the suggestion below counts.
    for (int i = 0; i < 3; ++i) {
        const auto start = LocalDateTime::of(QDate(2025, 3, 7), 8, i * 10);
        awaitSync(statsRepo.recordBreak(BreakSession{start, start + std::chrono::minutes(5),
                                                     BreakOutcome::skipped, BreakType::scheduled,
                                                     false}));
    }
    store({.breakMode = BreakMode::hard});
    auto page = open(SettingsPane::breakMode);
    auto* pane = page->view()->paneWidget();
    const auto labels = pane->findChildren<QLabel*>();
    // Looks the labels up afresh on each call, so labels added or replaced after a mode change are
    // seen. isVisibleTo leaves out labels that exist but are hidden within the pane.
    auto shows = [&](const QString& text) {
        for (auto* l : pane->findChildren<QLabel*>())
            if (l->text() == text && l->isVisibleTo(pane))
                return true;
        return false;
    };
    EXPECT_TRUE(shows(
        QStringLiteral("You skipped your last 3 breaks. Would Medium mode suit you better?")));
    EXPECT_TRUE(shows(QStringLiteral("Emergency skips per day")));
    EXPECT_FALSE(pane->findChild<ValueSlider*>()->isVisibleTo(pane));

    QPushButton* accept = nullptr;
    for (auto* b : pane->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Switch to Medium"))
            accept = b;
    ASSERT_NE(accept, nullptr);
    // Accepting has to do three things at once: store the new mode, withdraw the suggestion
    // although the three skips are still recorded, and swap the controls of hard mode for those of
    // medium.
    accept->click();
    settle();
    EXPECT_EQ(settings.load().breakMode, BreakMode::medium);
    EXPECT_FALSE(shows(
        QStringLiteral("You skipped your last 3 breaks. Would Medium mode suit you better?")));
    EXPECT_TRUE(pane->findChild<ValueSlider*>()->isVisibleTo(pane));
    EXPECT_TRUE(shows(QStringLiteral("Skip unlocks after 60% of the break")));
    EXPECT_FALSE(shows(QStringLiteral("Emergency skips per day")));
}

TEST_F(SettingsPageTest, QuickAmountFieldsStoreOnlyAmountsInRange) {
    auto page = open(SettingsPane::water);
    // Index 1 is the middle of the three amounts 100, 250 and 500.
    NumberField* second = field(*page, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), QStringLiteral("250"));
    second->edit()->selectAll();
    // 45 is below the minimum of 50, yet it is also the start of a valid amount. The field shows
    // the error and the stored list keeps its 250.
    type(second->edit(), QStringLiteral("45"));
    settle();
    EXPECT_EQ(second->error(), QStringLiteral("Enter 50 to 2000"));
    EXPECT_EQ(settings.load().waterPresetsMl, (std::vector<std::int64_t>{100, 250, 500}));
    // Adding 0 to the 45 makes 450. That is in range, so the error clears and only the middle
    // amount changes.
    type(second->edit(), QStringLiteral("0"));
    settle();
    EXPECT_EQ(second->error(), QString());
    EXPECT_EQ(settings.load().waterPresetsMl, (std::vector<std::int64_t>{100, 450, 500}));
}

TEST_F(SettingsPageTest, TheLastExerciseOnCannotBeSwitchedOff) {
    std::set<QString> off;
    const auto& catalogue = ExerciseRepository::catalogue();
    // Starts at 1, so the first exercise is the only one left on.
    for (std::size_t i = 1; i < catalogue.size(); ++i)
        off.insert(catalogue[i].id);
    store({.disabledExerciseIds = off});
    auto page = open(SettingsPane::exercises);
    // The last active switch is locked, while one that is off can still be pressed; otherwise
    // there would be no way to unlock the first.
    EXPECT_FALSE(toggle(*page, catalogue[0].name)->isEnabled());
    EXPECT_TRUE(toggle(*page, catalogue[1].name)->isEnabled());
    // With two exercises on, either may go, so the first switch is released without reopening the
    // page.
    toggle(*page, catalogue[1].name)->click();
    settle();
    EXPECT_TRUE(toggle(*page, catalogue[0].name)->isEnabled());
    EXPECT_TRUE(toggle(*page, catalogue[1].name)->isChecked());
}

TEST_F(SettingsPageTest, RefusedLaunchAtLoginReadsAsTheSystemsRefusal) {
    auto page = open(SettingsPane::general);
    // Set after the page is open, so the page has to learn of the refusal from the attempt itself.
    gateway.refuse = true;
    ToggleSwitch* launch = toggle(*page, QStringLiteral("Launch at login"));
    launch->click();
    settle();
    // The switch follows the real state of the system and not the click, and the reason is placed
    // where a screen reader reads it.
    EXPECT_FALSE(launch->isChecked());
    EXPECT_EQ(launch->accessibleDescription(),
              QStringLiteral("Your system did not allow this change."));
    // The next successful change, even of another setting, brings the normal description back, so
    // an old refusal does not linger.
    toggle(*page, QStringLiteral("Sounds"))->click();
    settle();
    EXPECT_EQ(launch->accessibleDescription(), QStringLiteral("Start Kibu when you log in."));
    EXPECT_TRUE(settings.load().soundsEnabled);
}

TEST_F(SettingsPageTest, AFailedSaveIsShownAndLoggedAndTheWindowGoesOn) {
    auto page = open(SettingsPane::general);
    // Fails one save only; the second click below goes through without any reset.
    settings.failNextSave();
    toggle(*page, QStringLiteral("Sounds"))->click();
    settle();
    QLabel* error = page->view()->errorLabel();
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("Kibu could not finish saving sounds: disk full"));
    EXPECT_TRUE(
        log.lines().contains(QStringLiteral("SettingsView: saving sounds failed: disk full")));
    // The switch returns to the stored value. If it stayed on, the second click would ask for off
    // and could not store sounds as enabled.
    EXPECT_FALSE(toggle(*page, QStringLiteral("Sounds"))->isChecked());

    toggle(*page, QStringLiteral("Sounds"))->click();
    settle();
    EXPECT_FALSE(error->isVisible()) << "the next saved change clears it";
    EXPECT_TRUE(settings.load().soundsEnabled);
}

TEST_F(SettingsPageTest, TheNameIsStoredTrimmedAndShownAsPlainText) {
    auto page = open(SettingsPane::general);
    auto* name = page->view()->paneWidget()->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    // The spaces at both ends test the trimming, and the tags test that markup is kept as ordinary
    // characters.
    type(name, QStringLiteral(" <b>Ana</b> "));
    settle();
    EXPECT_EQ(settings.load().userName, QStringLiteral("<b>Ana</b>"));
    // Writing the trimmed name back into the field would swallow the space in "Ana M" at the
    // moment it is typed.
    EXPECT_EQ(name->text(), QStringLiteral(" <b>Ana</b> ")) << "the field keeps what was typed";
}

// The language list names each language in itself, shows the stored choice and stores a new
// one by keyboard; the change waits for the next start.
TEST_F(SettingsPageTest, TheLanguageChoiceStoresTheLanguagesCode) {
    // Waits for the save to finish, so the page opens with French already stored.
    awaitSync(settings.save(settings.load().copyWith({.language = QStringLiteral("fr")})));
    auto page = open(SettingsPane::general);
    auto* choice = page->view()->paneWidget()->findChild<QComboBox*>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->accessibleName(), QStringLiteral("Language"));
    EXPECT_EQ(choice->currentText(), QStringLiteral("Français"));
    QStringList items;
    for (int i = 0; i < choice->count(); ++i)
        items << choice->itemText(i);
    // The order matters to the rest of the test: one step down from Français is Português
    // (Brasil), and index 0 is the system default.
    EXPECT_EQ(items, (QStringList{"System default", "Deutsch", "English", "Español", "Français",
                                  "Português (Brasil)", "简体中文"}));
    bool noted = false;
    for (auto* label : page->view()->paneWidget()->findChildren<QLabel*>())
        noted = noted || label->text() == QStringLiteral("Kibu will use this language after a restart");
    EXPECT_TRUE(noted);

    choice->setFocus();
    key(choice, Qt::Key_Down); // the next one down: Português (Brasil)
    settle();
    EXPECT_EQ(settings.load().language, QStringLiteral("pt_BR"));
    EXPECT_EQ(QLocale().language(), QLocale::English) << "nothing changes before a restart";
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the test emits it by hand.
    choice->setCurrentIndex(0);
    Q_EMIT choice->activated(0);
    settle();
    EXPECT_EQ(settings.load().language, QString());
}

TEST_F(SettingsPageTest, BackGoesToTheTimer) {
    auto page = open();
    bool pressed = false;
    // The button is found by its tooltip anywhere in the page, not just in the pane, because it
    // belongs to the frame around the panes.
    for (auto* b : page->findChildren<QAbstractButton*>())
        if (b->toolTip() == QStringLiteral("Back")) {
            b->click();
            pressed = true;
        }
    // Tells a missing button apart from one that is there but does not reach the callback.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace kibu
