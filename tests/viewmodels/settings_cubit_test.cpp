/*
 * Changes settings through the cubit's operations and checks both the stored record and the state
 * the window shows. An operation saves a changed record, and the cubit's state follows from that
 * save; launch at login and do-not-disturb pass through their services first. Saves run one after
 * another and start from the stored record, so quick changes and changes made elsewhere do not
 * undo each other. Many tests call SettingsRepository::save by its qualified name to reset the
 * record without the fixture's counting, holding or failing of saves.
 */
#include "data/repositories/exercise_repository.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "viewmodel_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

class SettingsCubitTest : public ViewModelFixture {
protected:
    // Each call stands for opening the window anew. Settings and history must be prepared before
    // it, because the cubit reads them when it is created.
    std::unique_ptr<SettingsCubit> make() {
        auto cubit = std::make_unique<SettingsCubit>(meeting, settings, startup, statsRepo);
        drainEvents(); // the launch-at-login check at creation
        return cubit;
    }
    void skipBreaks(int n) {
        for (int i = 0; i < n; ++i) {
            const auto start = LocalDateTime::of(QDate(2025, 3, 7), 8, i * 10);
            awaitSync(statsRepo.recordBreak(BreakSession{start, start + 5min, BreakOutcome::skipped,
                                                         BreakType::scheduled, false}));
        }
    }
};

// Each control's operation stores its field (normalised by the save) and the window shows it.
TEST_F(SettingsCubitTest, EveryOperationStoresItsFieldAndShowsTheStoredRecord) {
    // One row of the table: the operation to run, and the fields in which the stored record must
    // then differ from the defaults.
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(SettingsCubit&)> op;
        SettingsChanges expected;
    };
    // Some rows show what saving does to a value: 500 minutes become 240, "  Ana " loses its
    // spaces, and preset 1 changes only the middle of 100, 250 and 500. The launch row has to stay
    // last. It leaves the gateway registered, and the check made when a window opens would then
    // switch the setting on in every later row.
    const std::vector<Case> cases{
        {"work", [](SettingsCubit& c) { return c.setWorkMinutes(25); }, {.workMinutes = 25}},
        {"work clamped", [](SettingsCubit& c) { return c.setWorkMinutes(500); }, {.workMinutes = 240}},
        {"break", [](SettingsCubit& c) { return c.setBreakMinutes(10); }, {.breakMinutes = 10}},
        {"goal", [](SettingsCubit& c) { return c.setDailyBreakGoal(8); }, {.dailyBreakGoal = 8}},
        {"heads-up", [](SettingsCubit& c) { return c.setHeadsUp(false); }, {.headsUpEnabled = false}},
        {"appearance", [](SettingsCubit& c) { return c.setAppearance(Appearance::dark); },
         {.appearance = Appearance::dark}},
        {"sounds", [](SettingsCubit& c) { return c.setSounds(true); }, {.soundsEnabled = true}},
        {"tray timer", [](SettingsCubit& c) { return c.setShowTimerInMenuBar(false); },
         {.showTimerInMenuBar = false}},
        {"name", [](SettingsCubit& c) { return c.setUserName(QStringLiteral("  Ana ")); },
         {.userName = QStringLiteral("Ana")}},
        {"water on", [](SettingsCubit& c) { return c.setWaterEnabled(true); }, {.waterEnabled = true}},
        {"water goal", [](SettingsCubit& c) { return c.setWaterGoal(2500); }, {.waterGoalMl = 2500}},
        {"water interval", [](SettingsCubit& c) { return c.setWaterInterval(45); },
         {.waterIntervalMinutes = 45}},
        {"preset", [](SettingsCubit& c) { return c.setWaterPreset(1, 300); },
         {.waterPresetsMl = std::vector<std::int64_t>{100, 300, 500}}},
        {"mode", [](SettingsCubit& c) { return c.setBreakMode(BreakMode::hard); },
         {.breakMode = BreakMode::hard}},
        {"unlock", [](SettingsCubit& c) { return c.setSkipUnlockPercent(75); },
         {.skipUnlockPercent = 75}},
        {"emergency", [](SettingsCubit& c) { return c.setEmergencySkips(1); },
         {.emergencySkipsPerDay = 1}},
        {"exercise off",
         [](SettingsCubit& c) { return c.setExerciseEnabled(QStringLiteral("neck_tilts"), false); },
         {.disabledExerciseIds = std::set<QString>{QStringLiteral("neck_tilts")}}},
        {"idle", [](SettingsCubit& c) { return c.setIdleThreshold(10); }, {.idleThresholdMinutes = 10}},
        {"hold in calls", [](SettingsCubit& c) { return c.setHoldDuringCalls(false); },
         {.holdDuringCalls = false}},
        {"pause away", [](SettingsCubit& c) { return c.setPauseWhenAway(false); },
         {.pauseWhenAway = false}},
        {"launch", [](SettingsCubit& c) { return c.setLaunchAtLogin(true); }, {.launchAtLogin = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the record to its defaults, so that a row does not see the one before it. The
        // cubit has to be made after this.
        awaitSync(settings.SettingsRepository::save(Settings{}));
        auto cubit = make();
        awaitSync(c.op(*cubit));
        drainEvents();
        // Compares whole records, so an operation that changed a second field as well would fail
        // its row.
        const Settings expected = Settings{}.copyWith(c.expected);
        EXPECT_EQ(settings.load(), expected);
        EXPECT_EQ(cubit->state().settings, expected);
    }
    EXPECT_TRUE(gateway.registered) << "launch at login went through the system";
}

// The cubit never calls the engine here; the engine picks up the stored lengths when a period
// starts. Both are saved before start, so the focus lasts 25 minutes and the break 2.
TEST_F(SettingsCubitTest, FocusAndBreakLengthsReachTheEnginesNextPeriods) {
    auto cubit = make();
    awaitSync(cubit->setWorkMinutes(25));
    awaitSync(cubit->setBreakMinutes(2));
    engine.start();
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{25min}));
    engine.takeBreakNow();
    // Has to be an ASSERT, since std::get on the next line throws if the engine is in any other
    // state.
    ASSERT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    EXPECT_EQ(std::get<TimerOnBreak>(engine.state()).total, 2min);
}

TEST_F(SettingsCubitTest, DoNotDisturbGoesThroughTheCallServiceAndComesBackAsASave) {
    auto cubit = make();
    cubit->setDoNotDisturb(true);
    // The call service changes its status at once. The stored setting and the window's state are
    // checked only after the events have run, because they follow from it.
    EXPECT_TRUE(meeting.status().doNotDisturb);
    drainEvents();
    EXPECT_TRUE(settings.load().doNotDisturb);
    EXPECT_TRUE(cubit->state().settings.doNotDisturb);
}

// The field accepts whole numbers from 1 to 240, with spaces around them allowed. Unlike
// setWorkMinutes, which turns 500 into 240, it treats a number out of range as an error and stores
// nothing.
TEST_F(SettingsCubitTest, CustomFocusLength) {
    struct Case {
        QString text;
        bool invalid;
        std::int64_t stored;
    };
    // Where stored is 50, the default has been left alone. Empty text and spaces are neither an
    // error nor a change, so a user can erase the field before typing. The number of thirty digits
    // does not fit in 64 bits and has to be reported as invalid, not wrapped round into the range.
    const std::vector<Case> cases{
        {QStringLiteral("90"), false, 90},
        {QStringLiteral(" 240 "), false, 240},
        {QStringLiteral("1"), false, 1},
        {QStringLiteral(""), false, 50},
        {QStringLiteral("   "), false, 50},
        {QStringLiteral("0"), true, 50},
        {QStringLiteral("241"), true, 50},
        {QStringLiteral("600"), true, 50},
        {QStringLiteral("123456789012345678901234567890"), true, 50},
        {QStringLiteral("4o"), true, 50},
        {QStringLiteral("-5"), true, 50},
        {QStringLiteral("1.5"), true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        awaitSync(settings.SettingsRepository::save(Settings{}));
        auto cubit = make();
        const int savesBefore = settings.saves;
        awaitSync(cubit->customWorkChanged(c.text));
        EXPECT_EQ(cubit->state().customWorkInvalid, c.invalid);
        EXPECT_EQ(settings.load().workMinutes, c.stored);
        // A row that keeps 50 must not save at all; an accepted number saves exactly once.
        EXPECT_EQ(settings.saves - savesBefore, c.stored != 50 ? 1 : 0) << "nothing saved on errors";
    }
}

TEST_F(SettingsCubitTest, ErrorIsClearedByErasingOrByAnyOtherSave) {
    auto cubit = make();
    awaitSync(cubit->customWorkChanged(QStringLiteral("0")));
    ASSERT_TRUE(cubit->state().customWorkInvalid);
    // Erasing the text removes the error without needing a save, whereas below the error goes
    // because another setting was stored.
    awaitSync(cubit->customWorkChanged(QString()));
    EXPECT_FALSE(cubit->state().customWorkInvalid);
    awaitSync(cubit->customWorkChanged(QStringLiteral("999")));
    ASSERT_TRUE(cubit->state().customWorkInvalid);
    awaitSync(cubit->setBreakMinutes(3));
    EXPECT_FALSE(cubit->state().customWorkInvalid);
    EXPECT_EQ(settings.load().breakMinutes, 3);
}

// At least one exercise has to remain, or there would be none left to offer in a break.
TEST_F(SettingsCubitTest, TheLastEnabledExerciseStaysOn) {
    const auto& catalogue = ExerciseRepository::catalogue();
    ASSERT_EQ(catalogue.size(), 9u);
    std::set<QString> allButLast;
    // Stops one short of the end, so eight of the nine ids are disabled and only the last is still
    // on.
    for (std::size_t i = 0; i + 1 < catalogue.size(); ++i)
        allButLast.insert(catalogue[i].id);
    store({.disabledExerciseIds = allButLast});
    auto cubit = make();
    const int savesBefore = settings.saves;
    awaitSync(cubit->setExerciseEnabled(catalogue.back().id, false));
    // The refusal makes no save, so the stored set stays exactly as it was.
    EXPECT_EQ(settings.saves, savesBefore);
    EXPECT_EQ(settings.load().disabledExerciseIds, allButLast);
    // Switching it off again is refused even when the id is already listed as off elsewhere.
    awaitSync(cubit->setExerciseEnabled(catalogue.front().id, true));
    EXPECT_FALSE(settings.load().disabledExerciseIds.count(catalogue.front().id));
    // The first exercise is on again, so the last one is no longer the only one and may go. The
    // set loses one id and gains another, and its size is again 8.
    awaitSync(cubit->setExerciseEnabled(catalogue.back().id, false));
    EXPECT_TRUE(settings.load().disabledExerciseIds.count(catalogue.back().id));
    EXPECT_EQ(settings.load().disabledExerciseIds.size(), 8u);
}

// An index from 0 to 2 and an amount from 50 to 2000 ml are accepted, with both ends tried. Values
// outside are refused without clamping: 40 ml does not become 50, and indexes 3 and -1 leave the
// list as it is.
TEST_F(SettingsCubitTest, WaterPresetGuard) {
    struct Case {
        int index;
        std::int64_t ml;
        std::vector<std::int64_t> stored;
    };
    const std::vector<Case> cases{
        {1, 300, {100, 300, 500}}, {0, 50, {50, 250, 500}},    {2, 2000, {100, 250, 2000}},
        {1, 40, {100, 250, 500}},  {1, 2001, {100, 250, 500}}, {3, 300, {100, 250, 500}},
        {-1, 300, {100, 250, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.ml));
        awaitSync(settings.SettingsRepository::save(Settings{}));
        auto cubit = make();
        const auto before = cubit->state();
        awaitSync(cubit->setWaterPreset(c.index, c.ml));
        EXPECT_EQ(settings.load().waterPresetsMl, c.stored);
        // Holds only for the refused rows, since each accepted row stores a list that differs from
        // the defaults.
        if (c.stored == Settings{}.waterPresetsMl) {
            EXPECT_EQ(cubit->state(), before) << "no new state";
        }
    }
}

// After three skipped breaks in a row the next gentler mode is offered: medium instead of hard,
// easy instead of medium. Nothing is offered after two skips, in easy mode, which has nothing
// gentler, or once an earlier suggestion was handled.
TEST_F(SettingsCubitTest, ModeSuggestionAfterThreeSkipsInARow) {
    struct Case {
        int skips;
        BreakMode mode;
        bool handled;
        std::optional<BreakMode> suggested;
    };
    const std::vector<Case> cases{
        {3, BreakMode::hard, false, BreakMode::medium}, {4, BreakMode::medium, false, BreakMode::easy},
        {2, BreakMode::hard, false, std::nullopt},      {3, BreakMode::easy, false, std::nullopt},
        {3, BreakMode::hard, true, std::nullopt},
    };
    // Minutes of history used so far. The rows share one history, so each has to begin after the
    // last break of the row before it.
    int recorded = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skips) + toName(c.mode).toStdString() +
                     (c.handled ? " handled" : ""));
        // A completed break ends the run of skips; then the case's skips follow it.
        const auto at = LocalDateTime::of(QDate(2025, 3, 7), 6, 0) + std::chrono::minutes(recorded);
        // Moves the clock along with the history, to the minute of the completed break that opens
        // this row.
        clock.set(at);
        awaitSync(statsRepo.recordBreak(
            BreakSession{at, at + 1min, BreakOutcome::completed, BreakType::scheduled, false}));
        for (int i = 1; i <= c.skips; ++i) {
            const auto s = at + std::chrono::minutes(i);
            awaitSync(statsRepo.recordBreak(
                BreakSession{s, s + 1min, BreakOutcome::skipped, BreakType::scheduled, false}));
        }
        // One completed break and the skips take a minute each. The first row fills 6:00 to 6:03,
        // the second starts at 6:04 and the third at 6:09.
        recorded += c.skips + 1;
        const Settings start = Settings{}.copyWith({.breakMode = c.mode, .modeSuggestionHandled = c.handled});

        awaitSync(settings.SettingsRepository::save(start));
        auto accepting = make();
        EXPECT_EQ(accepting->state().skippedInARow, c.skips);
        EXPECT_EQ(accepting->modeSuggestion(), c.suggested);
        // Called in the rows without a suggestion too, where it must leave the record unchanged.
        awaitSync(accepting->acceptModeSuggestion());
        EXPECT_EQ(settings.load(), c.suggested ? start.copyWith({.breakMode = *c.suggested,
                                                                 .modeSuggestionHandled = true})
                                               : start);
        EXPECT_FALSE(accepting->modeSuggestion()) << "never offered again";

        // Accepting changed the record, so it is put back before a second window tries dismissing.
        // The history is untouched and gives the same suggestion again.
        awaitSync(settings.SettingsRepository::save(start));
        auto dismissing = make();
        awaitSync(dismissing->dismissModeSuggestion());
        // Dismissing marks the suggestion as handled but leaves the break mode alone.
        EXPECT_EQ(settings.load(),
                  c.suggested ? start.copyWith({.modeSuggestionHandled = true}) : start);
    }
}

// A refusal by the system does not throw. It sets a flag in the state and writes a line to the
// log, while the setting stays off both in the window and in the store.
TEST_F(SettingsCubitTest, RefusedLaunchAtLoginKeepsTheFlagUntilTheNextSave) {
    auto cubit = make();
    gateway.refuse = true;
    awaitSync(cubit->setLaunchAtLogin(true));
    EXPECT_TRUE(cubit->state().launchAtLoginFailed);
    EXPECT_FALSE(cubit->state().settings.launchAtLogin);
    EXPECT_FALSE(settings.load().launchAtLogin);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("StartupService: cannot change launch at login: read-only autostart folder")));
    awaitSync(cubit->setSounds(true));
    EXPECT_FALSE(cubit->state().launchAtLoginFailed);
}

// The user can change the registration outside the application, so the system's answer overrides
// the stored flag when the window opens.
TEST_F(SettingsCubitTest, OpeningTheWindowFollowsTheSystemsRegistration) {
    gateway.registered = true;
    auto cubit = make();
    // make has already run the events, so the check is finished and its save can be looked at.
    EXPECT_TRUE(cubit->launchAtLoginSynced().isDone());
    EXPECT_TRUE(settings.load().launchAtLogin);
    EXPECT_TRUE(cubit->state().settings.launchAtLogin);

    // No answer from the system: the stored flag is left alone.
    gateway.readable = false;
    // If the unreadable answer were taken as "not registered", the flag stored as true above would
    // be switched off here.
    gateway.registered = false;
    const int savesBefore = settings.saves;
    auto unread = make();
    EXPECT_TRUE(settings.load().launchAtLogin);
    EXPECT_EQ(settings.saves, savesBefore);
}

// Two quick changes, while an earlier save is still being written, both land.
TEST_F(SettingsCubitTest, QuickChangesAreSavedOneAfterAnotherAndAllLand) {
    auto cubit = make();
    // Keeps the first save open, so the other two changes are made while it is still being
    // written.
    settings.hold();
    auto first = cubit->setSounds(true);
    auto second = cubit->setHeadsUp(false);
    auto third = cubit->setWorkMinutes(25);
    EXPECT_EQ(settings.held(), 1u) << "the later saves wait for the first";
    settings.releaseAll();
    drainEvents();
    // The tasks can only be moved, so they are listed by address and each is moved out to be
    // awaited. An exception from one of the operations would come out here.
    for (auto* task : {&first, &second, &third}) {
        QCoro::Task<void> t = std::move(*task);
        awaitSync(std::move(t));
    }
    drainEvents();
    // Each change touches a different field. If a later save had started from a record read before
    // the first one landed, one of the three would be missing.
    const Settings expected =
        Settings{}.copyWith({.workMinutes = 25, .headsUpEnabled = false, .soundsEnabled = true});
    EXPECT_EQ(settings.load(), expected);
    EXPECT_EQ(cubit->state().settings, expected);
}

// A save made elsewhere (do-not-disturb from the tray) is not undone by the window's next change
// before its notice reached the window.
TEST_F(SettingsCubitTest, ASaveFromElsewhereIsNotOverwrittenWithAnOlderCopy) {
    auto cubit = make();
    // Stands for the other writer: it saves straight to the repository, not through this cubit.
    awaitSync(settings.SettingsRepository::save(settings.load().copyWith({.doNotDisturb = true})));
    ASSERT_FALSE(cubit->state().settings.doNotDisturb) << "the notice is still on its way";
    // The cubit's own copy still has do-not-disturb off at this point. The change therefore has to
    // be applied to the stored record, or saving the copy would switch it off again.
    awaitSync(cubit->setSounds(true));
    drainEvents();
    EXPECT_TRUE(settings.load().doNotDisturb);
    EXPECT_TRUE(settings.load().soundsEnabled);
}

// The exception reaches the caller of the failed operation only. The saves behind it must not stay
// blocked or fail too, as the heads-up change shows.
TEST_F(SettingsCubitTest, AFailingSaveFailsItsOperationAndTheNextOneStillWorks) {
    auto cubit = make();
    const auto before = cubit->state();
    settings.failNextSave();
    EXPECT_THROW(awaitSync(cubit->setSounds(true)), std::runtime_error);
    drainEvents();
    // The window must not show a value that was not stored, so the state is still the one from
    // before the attempt.
    EXPECT_EQ(cubit->state(), before);
    EXPECT_FALSE(settings.load().soundsEnabled);
    awaitSync(cubit->setHeadsUp(false));
    EXPECT_FALSE(settings.load().headsUpEnabled);
    EXPECT_FALSE(cubit->state().settings.headsUpEnabled);
}

// Closing the window does not cancel a change the user has already made: the save completes, but
// the operation may no longer use the cubit it was started on.
TEST_F(SettingsCubitTest, ASaveCompletingAfterTheWindowClosedStillLandsAndPublishesNothing) {
    auto cubit = make();
    int published = 0;
    // Counts the states published from here on; neither the held save nor the closing may add one.
    auto sub = cubit->stream().listen([&](const SettingsLoaded&) { ++published; });
    settings.hold();
    auto pending = cubit->setSounds(true);
    cubit.reset(); // the window closed
    settings.releaseAll();
    EXPECT_NO_THROW(awaitSync(std::move(pending)));
    drainEvents();
    EXPECT_TRUE(settings.load().soundsEnabled);
    EXPECT_EQ(published, 0);
}

} // namespace
} // namespace kibu
