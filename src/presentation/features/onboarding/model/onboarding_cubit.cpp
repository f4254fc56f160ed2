/*
 * Keeps the answers of the first-run walk as an immutable state that is copied, changed and
 * published anew for each edit. The setters go through edit, which does nothing once the walk has
 * finished; next and back apply their own limits to the step. Two calls are coroutines:
 * launchAtLoginChanged asks the system straight away, and finish saves the settings, starts the
 * engine and publishes OnboardingFinished, in that order. Both hold a share of alive_ to notice
 * that the cubit was destroyed while they waited.
 */
#include "presentation/features/onboarding/model/onboarding_cubit.h"

#include "data/repositories/settings_repository.h"
#include "platform/tray_availability.h"
#include "services/startup_service.h"
#include "services/timer_engine.h"

#include <QCoreApplication>

#include <algorithm>

namespace kibu {
namespace {

// step and launchAtLoginFailed keep their defaults, so the walk opens on the greeting even when
// settings were stored before.
OnboardingInput initialInput(const Settings& stored) {
    OnboardingInput input;
    input.workMinutes = stored.workMinutes;
    input.mode = stored.breakMode;
    input.headsUp = stored.headsUpEnabled;
    // Launch at login, water reminders and eye rests are offered, never assumed.
    input.launchAtLogin = false;
    input.waterEnabled = false;
    input.eyeRestEnabled = false;
    input.waterIntervalMinutes = stored.waterIntervalMinutes;
    input.waterGoalMl = stored.waterGoalMl;
    input.name = stored.userName;
    input.pauseWhenAway = stored.pauseWhenAway;
    input.holdDuringCalls = stored.holdDuringCalls;
    return input;
}

} // namespace

QString allSetDescription(bool trayAvailable) {
    if (trayAvailable)
        return QCoreApplication::translate("Onboarding",
                                           "Find Settings any time in the system tray icon's menu.");
    return QCoreApplication::translate("Onboarding", "Find Settings any time behind the gear in Kibu's window. "
                          "Start Kibu again to bring the window back.");
}

OnboardingCubit::OnboardingCubit(TimerEngine& engine, SettingsRepository& settings,
                                 StartupService& startup, const TrayAvailability& tray)
    : Cubit(initialInput(settings.load()))
    , engine_(engine)
    , settings_(settings)
    , startup_(startup)
    , trayAvailable_(tray.isAvailable()) {}

// A waiting coroutine has its own share of the flag, so it can still read false here after the
// members are gone.
OnboardingCubit::~OnboardingCubit() {
    *alive_ = false;
    close();
}

// Null once finished. The pointer aims into the current state and is stale after a publish, so
// callers copy the struct before they change it.
const OnboardingInput* OnboardingCubit::input() const {
    return std::get_if<OnboardingInput>(&state());
}

void OnboardingCubit::update(OnboardingInput next) { publish(OnboardingState(std::move(next))); }

void OnboardingCubit::edit(const std::function<void(OnboardingInput&)>& change) {
    const OnboardingInput* s = input();
    if (!s)
        return; // finished: nothing changes any more
    OnboardingInput n = *s;
    change(n);
    update(std::move(n));
}

void OnboardingCubit::next() {
    const OnboardingInput* s = input();
    // Stops on the last card (step 4 >= 5 - 1) and on the name card while the name is blank.
    if (!s || s->step >= kOnboardingSteps - 1 || !s->canContinue())
        return;
    OnboardingInput n = *s;
    ++n.step;
    update(std::move(n));
}

// Going back does not ask canContinue, so a blank name never traps the user on the name card.
void OnboardingCubit::back() {
    const OnboardingInput* s = input();
    if (!s || s->step <= 0)
        return;
    OnboardingInput n = *s;
    --n.step;
    update(std::move(n));
}

void OnboardingCubit::goToStep(int step) {
    // Clamps instead of refusing: 9 becomes 4 and -1 becomes 0. canContinue is not asked, so a
    // jump can pass the name card; finish still refuses a blank name.
    edit([step](OnboardingInput& n) { n.step = std::clamp(step, 0, kOnboardingSteps - 1); });
}

void OnboardingCubit::nameChanged(const QString& text) {
    // Applies the limit whatever the field let through. Spaces at the ends stay, since trimmedName
    // removes them when the name is used.
    const QString cut = SettingsRepository::firstGraphemes(text, kOnboardingNameMaxGraphemes);
    edit([&cut](OnboardingInput& n) { n.name = cut; });
}

void OnboardingCubit::modeChanged(BreakMode value) {
    edit([value](OnboardingInput& n) { n.mode = value; });
}

void OnboardingCubit::workMinutesChanged(std::int64_t value) {
    edit([value](OnboardingInput& n) { n.workMinutes = value; });
}

void OnboardingCubit::headsUpChanged(bool value) {
    edit([value](OnboardingInput& n) { n.headsUp = value; });
}

void OnboardingCubit::holdDuringCallsChanged(bool value) {
    edit([value](OnboardingInput& n) { n.holdDuringCalls = value; });
}

void OnboardingCubit::pauseWhenAwayChanged(bool value) {
    edit([value](OnboardingInput& n) { n.pauseWhenAway = value; });
}

void OnboardingCubit::eyeRestEnabledChanged(bool value) {
    edit([value](OnboardingInput& n) { n.eyeRestEnabled = value; });
}

void OnboardingCubit::waterEnabledChanged(bool value) {
    edit([value](OnboardingInput& n) { n.waterEnabled = value; });
}

void OnboardingCubit::waterIntervalChanged(std::int64_t value) {
    edit([value](OnboardingInput& n) { n.waterIntervalMinutes = value; });
}

void OnboardingCubit::waterGoalChanged(std::int64_t value) {
    edit([value](OnboardingInput& n) { n.waterGoalMl = value; });
}


QCoro::Task<void> OnboardingCubit::launchAtLoginChanged(bool on) {
    const OnboardingInput* before = input();
    if (!before)
        co_return;
    // A copy, because the state may be replaced during the wait and `before` would then dangle.
    const OnboardingInput asked = *before;
    std::shared_ptr<bool> alive = alive_;
    const bool taken = co_await startup_.setEnabled(on);
    // *alive comes first: on a destroyed cubit even isClosed() would touch freed memory.
    if (!*alive || isClosed())
        co_return;
    // Answers given while the system call ran are kept.
    const OnboardingInput* now = input();
    OnboardingInput n = now ? *now : asked;
    if (taken) {
        n.launchAtLogin = on;
        n.launchAtLoginFailed = false;
    } else {
        // A refusal leaves launchAtLogin at its earlier value, so a failed switch-off still shows
        // as on.
        n.launchAtLoginFailed = true;
    }
    update(std::move(n));
}

QCoro::Task<void> OnboardingCubit::finish() {
    const OnboardingInput* s = input();
    if (!s || s->trimmedName().isEmpty() || finishing_)
        co_return;
    const OnboardingInput answers = *s;
    // Starts from the stored settings, so values the walk does not ask about are kept.
    const Settings chosen = settings_.load().copyWith({
        .workMinutes = answers.workMinutes,
        .breakMode = answers.mode,
        .headsUpEnabled = answers.headsUp,
        .pauseWhenAway = answers.pauseWhenAway,
        .holdDuringCalls = answers.holdDuringCalls,
        .launchAtLogin = answers.launchAtLogin,
        .onboardingDone = true,
        .waterEnabled = answers.waterEnabled,
        .waterIntervalMinutes = answers.waterIntervalMinutes,
        .waterGoalMl = answers.waterGoalMl,
        .eyeRestEnabled = answers.eyeRestEnabled,
        .userName = answers.trimmedName(),
    });
    std::shared_ptr<bool> alive = alive_;
    // A second press while the save runs must not save twice.
    finishing_ = true;
    try {
        QCoro::Task<Settings> saving = settings_.save(chosen);
        co_await std::move(saving);
    } catch (...) {
        // Reopens finish for another try, but only if the cubit still exists; the exception then
        // goes on to the awaiting caller.
        if (*alive)
            finishing_ = false;
        throw;
    }
    if (!*alive || isClosed())
        co_return;
    finishing_ = false;
    // Saved first, so the first work period already has the chosen length and mode.
    engine_.start();
    publish(OnboardingFinished{});
}

} // namespace kibu
