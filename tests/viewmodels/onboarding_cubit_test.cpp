/*
 * Walks through the first-run questions by calling the cubit's operations and reading its state,
 * which is an OnboardingInput until finishing succeeds and OnboardingFinished afterwards. Answers
 * gather in that state; finish writes them in a single save and then starts the timer. Launch at
 * login differs, since the system is asked as soon as the switch is moved, though the setting is
 * stored only at the end. The fixture supplies the settings, engine, gateway and tray, and lets a
 * test make a save fail or hold a system call open.
 */
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "viewmodel_fixture.h"

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

class OnboardingCubitTest : public ViewModelFixture {
protected:
    // The cubit takes its starting answers from the settings, so a test that needs stored values
    // has to call store first.
    std::unique_ptr<OnboardingCubit> make() {
        return std::make_unique<OnboardingCubit>(engine, settings, startup, tray);
    }
    // Works only while the walk is going on: once the state is OnboardingFinished, std::get throws
    // std::bad_variant_access.
    static const OnboardingInput& input(const OnboardingCubit& cubit) {
        return std::get<OnboardingInput>(cubit.state());
    }
};

// Plain values such as the 37 minutes carry over, but the three offers begin as off even though
// all of them are stored as on. The water goal of 1800 is kept although water itself shows as off.
TEST_F(OnboardingCubitTest, StartsFromTheStoredSettingsWithTheOffersSwitchedOff) {
    store({.workMinutes = 37, .breakMode = BreakMode::hard, .launchAtLogin = true,
           .waterEnabled = true, .waterGoalMl = 1800, .eyeRestEnabled = true,
           .userName = QStringLiteral("Bo")});
    auto cubit = make();
    const OnboardingInput& s = input(*cubit);
    EXPECT_EQ(s.step, 0);
    EXPECT_EQ(s.workMinutes, 37);
    EXPECT_EQ(s.mode, BreakMode::hard);
    EXPECT_EQ(s.waterGoalMl, 1800);
    EXPECT_EQ(s.name, QStringLiteral("Bo"));
    EXPECT_FALSE(s.launchAtLogin);
    EXPECT_FALSE(s.waterEnabled);
    EXPECT_FALSE(s.eyeRestEnabled);
}

TEST_F(OnboardingCubitTest, StepMovesStayWithinTheWalkAndTheNameHoldsStepOne) {
    auto cubit = make();
    // Going back from the first step is ignored rather than leading to -1.
    cubit->back();
    EXPECT_EQ(input(*cubit).step, 0);
    cubit->next();
    ASSERT_EQ(input(*cubit).step, 1);
    cubit->next();
    EXPECT_EQ(input(*cubit).step, 1) << "no name yet";
    cubit->nameChanged(QStringLiteral("   "));
    EXPECT_FALSE(input(*cubit).canContinue());
    cubit->next();
    EXPECT_EQ(input(*cubit).step, 1) << "spaces are no name";
    cubit->nameChanged(QStringLiteral("  Ana  "));
    cubit->next();
    EXPECT_EQ(input(*cubit).step, 2);
    // Back on step 1, the name still has the spaces around it; they are cut off only when
    // finishing stores it.
    cubit->back();
    EXPECT_EQ(input(*cubit).name, QStringLiteral("  Ana  ")) << "kept as typed";
    // Six moves from step 1 would lead to 7, but the walk ends at step 4.
    for (int i = 0; i < 6; ++i)
        cubit->next();
    EXPECT_EQ(input(*cubit).step, 4);
    // A jump outside the range is clamped and not refused: 9 gives 4 and -2 gives 0.
    cubit->goToStep(9);
    EXPECT_EQ(input(*cubit).step, 4);
    cubit->goToStep(-2);
    EXPECT_EQ(input(*cubit).step, 0);
    cubit->goToStep(3);
    EXPECT_EQ(input(*cubit).step, 3);
}

TEST_F(OnboardingCubitTest, TheNameIsCutAtThirtyUserPerceivedCharacters) {
    auto cubit = make();
    cubit->nameChanged(QString(35, QLatin1Char('a')));
    EXPECT_EQ(input(*cubit).name, QString(30, QLatin1Char('a')));

    // Two code points, each a surrogate pair, so a single visible character takes four QChars.
    const QString wave = QStringLiteral("\U0001F44B\U0001F3FD"); // a waving hand, medium skin
    QString emoji;
    for (int i = 0; i < 32; ++i)
        emoji += wave;
    cubit->nameChanged(emoji);
    // Of 32 hands, 30 stay, which is 120 of 128 QChars. Counting QChars instead would leave only
    // seven whole hands and half of another.
    EXPECT_EQ(input(*cubit).name, emoji.left(30 * wave.size()));

    const QString accented = QStringLiteral("e\u0301"); // e with a combining acute
    QString marks;
    for (int i = 0; i < 31; ++i)
        marks += accented;
    cubit->nameChanged(marks);
    // 31 letters of two QChars each are cut to 30 letters, hence 60; no accent is parted from its
    // letter.
    EXPECT_EQ(input(*cubit).name.size(), 60);
}

TEST_F(OnboardingCubitTest, FinishSavesEveryAnswerOnceAndStartsTheTimer) {
    // Sounds and appearance are not among the questions answered below, so they show whether
    // finishing keeps the rest of the stored record.
    store({.soundsEnabled = true, .appearance = Appearance::dark});
    auto cubit = make();
    cubit->nameChanged(QStringLiteral("  Ana "));
    cubit->workMinutesChanged(25);
    cubit->modeChanged(BreakMode::easy);
    cubit->headsUpChanged(false);
    cubit->pauseWhenAwayChanged(false);
    cubit->holdDuringCallsChanged(false);
    cubit->waterEnabledChanged(true);
    cubit->waterIntervalChanged(45);
    cubit->waterGoalChanged(2500);
    cubit->waterEnabledChanged(false); // on and off again: the amounts are kept all the same
    cubit->eyeRestEnabledChanged(true);
    cubit->goToStep(4);
    // Taken just before finishing, so that only the saves made by finish are counted.
    const int savesBefore = settings.saves;

    awaitSync(cubit->finish());

    EXPECT_EQ(settings.saves - savesBefore, 1);
    // Lists the answers, the two settings stored beforehand and onboardingDone; the remaining
    // fields must have their defaults. The name is stored without its outer spaces.
    const Settings expected = Settings{}.copyWith({
        .workMinutes = 25,
        .breakMode = BreakMode::easy,
        .headsUpEnabled = false,
        .pauseWhenAway = false,
        .holdDuringCalls = false,
        .soundsEnabled = true,
        .appearance = Appearance::dark,
        .onboardingDone = true,
        .waterEnabled = false,
        .waterIntervalMinutes = 45,
        .waterGoalMl = 2500,
        .eyeRestEnabled = true,
        .userName = QStringLiteral("Ana"),
    });
    EXPECT_EQ(settings.load(), expected);
    // The timer runs for 25 minutes, not the default 50, so the answers must be saved before the
    // engine starts.
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{25min}));
    EXPECT_TRUE(engine.isTicking());
    EXPECT_EQ(cubit->state(), OnboardingState(OnboardingFinished{}));

    // Finished: every operation is ignored.
    cubit->goToStep(1);
    cubit->nameChanged(QStringLiteral("Bo"));
    awaitSync(cubit->finish());
    EXPECT_EQ(cubit->state(), OnboardingState(OnboardingFinished{}));
    EXPECT_EQ(settings.saves - savesBefore, 1);
}

// A name of spaces alone counts as missing even on the last step: finish returns without throwing,
// saves nothing and leaves the timer idle.
TEST_F(OnboardingCubitTest, FinishWithoutANameDoesNothing) {
    auto cubit = make();
    cubit->nameChanged(QStringLiteral("  "));
    cubit->goToStep(4);
    awaitSync(cubit->finish());
    EXPECT_EQ(settings.saves, 0);
    EXPECT_FALSE(settings.load().onboardingDone);
    EXPECT_EQ(engine.state(), TimerState(TimerIdle{}));
}

TEST_F(OnboardingCubitTest, AFailingSaveLeavesTheWalkOnItsLastStepWithTheTimerIdle) {
    auto cubit = make();
    cubit->nameChanged(QStringLiteral("Ana"));
    cubit->goToStep(4);
    settings.failNextSave();
    // The save's exception passes through finish to the caller. Neither the state nor the engine
    // may have changed by then, or the user could not try again.
    EXPECT_THROW(awaitSync(cubit->finish()), std::runtime_error);
    EXPECT_EQ(input(*cubit).step, 4);
    EXPECT_EQ(engine.state(), TimerState(TimerIdle{}));
    awaitSync(cubit->finish()); // trying again works
    EXPECT_TRUE(settings.load().onboardingDone);
    EXPECT_EQ(cubit->state(), OnboardingState(OnboardingFinished{}));
}

TEST_F(OnboardingCubitTest, LaunchAtLoginAsksTheSystemAtOnceAndKeepsAnswersGivenMeanwhile) {
    auto cubit = make();
    cubit->goToStep(3);
    // Keeps the system's answer back until release, so that the test can act while the operation
    // is suspended.
    gateway.holdChanges = true;
    auto allowing = cubit->launchAtLoginChanged(true);
    EXPECT_EQ(gateway.changes, 1) << "registered before the walk ends";
    cubit->waterEnabledChanged(true); // while the system call runs
    gateway.release();
    // The operation must add its result to the state as it is now, not to a copy taken before the
    // wait, or the water answer given meanwhile would be lost.
    awaitSync(std::move(allowing));
    EXPECT_TRUE(input(*cubit).launchAtLogin);
    EXPECT_TRUE(input(*cubit).waterEnabled);
    EXPECT_TRUE(gateway.registered);
    EXPECT_FALSE(settings.load().launchAtLogin) << "nothing stored before finishing";
}

// Tries a refusal in both directions, with a success in between: the failure flag is set by a
// refusal and cleared by the next change that works.
TEST_F(OnboardingCubitTest, RefusedLaunchAtLoginIsShownAndNotStored) {
    auto cubit = make();
    cubit->nameChanged(QStringLiteral("Ana"));
    gateway.refuse = true;
    awaitSync(cubit->launchAtLoginChanged(true));
    EXPECT_TRUE(input(*cubit).launchAtLoginFailed);
    EXPECT_FALSE(input(*cubit).launchAtLogin);
    gateway.refuse = false;
    awaitSync(cubit->launchAtLoginChanged(true));
    EXPECT_FALSE(input(*cubit).launchAtLoginFailed);
    gateway.refuse = true;
    awaitSync(cubit->launchAtLoginChanged(false));
    EXPECT_TRUE(input(*cubit).launchAtLogin) << "a refused change keeps the old value";
    cubit->goToStep(4);
    // The stored value is the one the system last agreed to: on, since switching off was refused.
    awaitSync(cubit->finish());
    EXPECT_TRUE(settings.load().launchAtLogin);
}

TEST_F(OnboardingCubitTest, ClosedWhileTheSystemCallRunsPublishesNothing) {
    auto cubit = make();
    gateway.holdChanges = true;
    auto allowing = cubit->launchAtLoginChanged(true);
    // The cubit is destroyed while its operation is still suspended, so once resumed the operation
    // must finish without touching it.
    cubit.reset();
    gateway.release();
    EXPECT_NO_THROW(awaitSync(std::move(allowing)));
}

TEST_F(OnboardingCubitTest, WithoutATrayTheClosingTipSaysWhereSettingsAre) {
    FixedTrayAvailability none(false);
    OnboardingCubit cubit(engine, settings, startup, none);
    EXPECT_FALSE(cubit.trayAvailable());
    // Without a tray icon the text must not send the user to one; with it, the tray icon's menu is
    // named.
    EXPECT_FALSE(allSetDescription(false).contains(QStringLiteral("tray")));
    EXPECT_EQ(allSetDescription(true),
              QStringLiteral("Find Settings any time in the system tray icon's menu."));
}

} // namespace
} // namespace kibu
