#pragma once

#include "core/completion.h"
#include "core/cubit.h"
#include "core/enums/appearance.h"
#include "core/enums/break_mode.h"
#include "presentation/features/settings/model/settings_state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kibu {

class MeetingService;
class SettingsRepository;
class StartupService;
class StatsRepository;

// The settings window's view-model: one operation per control, each turned into a change of the
// stored settings. Saves run one at a time, each applied to the latest stored record, so that
// quick changes (and saves made elsewhere, such as do-not-disturb) all land. A failing save
// fails its operation; the window reports it.
class SettingsCubit final : public Cubit<SettingsLoaded> {
public:
    SettingsCubit(MeetingService& meeting, SettingsRepository& settings, StartupService& startup,
                  StatsRepository& stats);
    ~SettingsCubit() override;

    QCoro::Task<void> setWorkMinutes(std::int64_t minutes);
    QCoro::Task<void> customWorkChanged(QString text);
    QCoro::Task<void> setBreakMinutes(std::int64_t minutes);
    QCoro::Task<void> setDailyBreakGoal(std::int64_t breaks);
    QCoro::Task<void> setHeadsUp(bool on);
    QCoro::Task<void> setAppearance(Appearance appearance);
    QCoro::Task<void> setSounds(bool on);
    QCoro::Task<void> setShowTimerInMenuBar(bool on);
    QCoro::Task<void> setLaunchAtLogin(bool on);
    QCoro::Task<void> setUserName(QString name);
    // A shipped language's code, or empty for the desktop's; used from the next start.
    QCoro::Task<void> setLanguage(QString language);
    QCoro::Task<void> setWaterEnabled(bool on);
    QCoro::Task<void> setWaterGoal(std::int64_t ml);
    QCoro::Task<void> setWaterInterval(std::int64_t minutes);
    QCoro::Task<void> setWaterPreset(int index, std::int64_t ml);
    QCoro::Task<void> setEyeRestEnabled(bool on);
    QCoro::Task<void> setEyeRestInterval(std::int64_t minutes);
    QCoro::Task<void> setEyeRestSeconds(std::int64_t seconds);
    QCoro::Task<void> setBreakMode(BreakMode mode);
    QCoro::Task<void> setSkipUnlockPercent(std::int64_t percent);
    QCoro::Task<void> setEmergencySkips(std::int64_t skips);
    QCoro::Task<void> acceptModeSuggestion();
    QCoro::Task<void> dismissModeSuggestion();
    QCoro::Task<void> setExerciseEnabled(QString id, bool enabled);
    QCoro::Task<void> setIdleThreshold(std::int64_t minutes);
    void setDoNotDisturb(bool on);
    QCoro::Task<void> setHoldDuringCalls(bool on);
    QCoro::Task<void> setPauseWhenAway(bool on);

    // The easier mode to suggest now, if any.
    std::optional<BreakMode> modeSuggestion() const;
    // Completes when the stored launch-at-login flag has been checked against the system at
    // creation; fails when correcting it could not be saved.
    const Completion& launchAtLoginSynced() const { return launchAtLoginSynced_; }

    void close() override;

private:
    // What a step does with the latest stored record: the record to save, or none to save nothing.
    using Change = std::function<std::optional<Settings>(const Settings&)>;
    // A flag a step sets when it saves nothing.
    enum class Mark { none, customWorkValid, customWorkInvalid, launchAtLoginFailed };
    struct Life {
        bool alive = true;
        Completion lastStep; // the step queued last
    };

    QCoro::Task<void> step(Change change, Mark mark = Mark::none);
    QCoro::Task<void> set(SettingsChanges changes);
    QCoro::Task<void> syncLaunchAtLogin(Completion::Completer done);

    MeetingService& meeting_;
    SettingsRepository& settings_;
    StartupService& startup_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    Completion launchAtLoginSynced_;
};

} // namespace kibu
