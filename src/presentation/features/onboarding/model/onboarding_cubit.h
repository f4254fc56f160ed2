#pragma once

#include "core/cubit.h"
#include "core/enums/break_mode.h"
#include "presentation/features/onboarding/model/onboarding_state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace kibu {

class SettingsRepository;
class StartupService;
class TimerEngine;
class TrayAvailability;

// The first-run walk: keeps every answer, moves between the five steps, and at the end saves all
// answers at once, marks onboarding as done and starts the work timer. Nothing is saved before
// then, except launch at login, which the system registers as soon as it is allowed.
class OnboardingCubit final : public Cubit<OnboardingState> {
public:
    OnboardingCubit(TimerEngine& engine, SettingsRepository& settings, StartupService& startup,
                    const TrayAvailability& tray);
    ~OnboardingCubit() override;

    void next();
    void back();
    void goToStep(int step);
    void nameChanged(const QString& text);
    void modeChanged(BreakMode mode);
    void workMinutesChanged(std::int64_t minutes);
    void headsUpChanged(bool on);
    void holdDuringCallsChanged(bool on);
    void pauseWhenAwayChanged(bool on);
    void waterEnabledChanged(bool on);
    void waterIntervalChanged(std::int64_t minutes);
    void waterGoalChanged(std::int64_t ml);
    void eyeRestEnabledChanged(bool on);
    QCoro::Task<void> launchAtLoginChanged(bool on);
    // Saves the answers and starts the timer; a failing save fails it and the walk stays put.
    QCoro::Task<void> finish();

    // Whether the desktop has a tray to hide into, read when the walk began.
    bool trayAvailable() const { return trayAvailable_; }

private:
    const OnboardingInput* input() const;
    void update(OnboardingInput next);
    // Applies change to a copy of the answers and publishes it; nothing once finished.
    void edit(const std::function<void(OnboardingInput&)>& change);

    TimerEngine& engine_;
    SettingsRepository& settings_;
    StartupService& startup_;
    bool trayAvailable_;
    bool finishing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The closing card's tip: where Settings are found on this desktop.
QString allSetDescription(bool trayAvailable);

} // namespace kibu
