/*
 * Turns operations from the settings controls into steps that load the stored record, change it,
 * save it and publish the new state. Steps form a chain through Life::lastStep: each waits for the
 * one queued before it, so calls made close together are applied in order. Life is shared with the
 * running coroutines, which lets them finish after the cubit is gone without touching it. Launch
 * at login also asks the startup service, and do-not-disturb goes straight to the meeting service,
 * outside the chain.
 */
#include "presentation/features/settings/model/settings_cubit.h"

#include "core/log.h"
#include "core/utils/step_away_input.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "services/meeting_service.h"
#include "services/startup_service.h"

#include <exception>
#include <utility>

namespace kibu {
namespace {

// Waits for an earlier step whatever its outcome: its failure was reported by its own caller.
QCoro::Task<void> settled(Completion step) {
    try {
        co_await step;
    } catch (...) {
    }
}

} // namespace

SettingsCubit::SettingsCubit(MeetingService& meeting, SettingsRepository& settings,
                             StartupService& startup, StatsRepository& stats)
    : Cubit(SettingsLoaded{settings.load(), false, false, stats.skippedInARow()})
    , meeting_(meeting)
    , settings_(settings)
    , startup_(startup) {
    auto [synced, done] = Completion::pending();
    launchAtLoginSynced_ = synced;
    // The returned task is dropped: the coroutine runs on by itself, and its outcome is read from
    // launchAtLoginSynced_.
    syncLaunchAtLogin(std::move(done));
    // Saves made anywhere in the app reach the window; the two flags keep their values.
    keep(settings_.changes().listen([this](const Settings& saved) {
        SettingsLoaded next = state();
        next.settings = saved;
        publish(std::move(next));
    }));
}

SettingsCubit::~SettingsCubit() {
    // Set before close(), so that a step resuming later sees it and publishes nothing. A queued
    // step still loads and saves, as it needs only the repository, which must therefore outlive
    // it.
    life_->alive = false;
    close();
}

void SettingsCubit::close() {
    Cubit::close();
}

// Queues one change and finishes when it is stored, throwing if the load, the change or the save
// failed. If setSounds(false) and setHeadsUp(true) come right after each other, the second waits,
// loads a record with sounds already off, and so keeps both.
QCoro::Task<void> SettingsCubit::step(Change change, Mark mark) {
    // Everything used after a wait is held here: the cubit may be gone by then.
    std::shared_ptr<Life> life = life_;
    SettingsRepository& repo = settings_;
    auto [mine, completer] = Completion::pending();
    // Taking the old last step and putting this one in its place happens before the first wait, so
    // the chain follows the order of the calls. A wait in between would let two steps follow the
    // same one.
    QCoro::Task<void> previous = settled(std::exchange(life->lastStep, mine));
    co_await std::move(previous);

    std::exception_ptr error;
    std::optional<Settings> stored;
    try {
        // Each save starts from the latest stored record, never from an older copy.
        std::optional<Settings> next = change ? change(repo.load()) : std::nullopt;
        if (next) {
            QCoro::Task<Settings> saving = repo.save(std::move(*next));
            stored = co_await std::move(saving);
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Published before the next step may run, so that states arrive in the order of the steps.
    if (!error && life->alive && !isClosed()) {
        SettingsLoaded next = state();
        // A completed save clears both error flags, whichever setting it was for; a mark counts
        // only when nothing was stored.
        if (stored) {
            next.settings = *stored;
            next.customWorkInvalid = false;
            next.launchAtLoginFailed = false;
        } else if (mark == Mark::customWorkValid) {
            next.customWorkInvalid = false;
        } else if (mark == Mark::customWorkInvalid) {
            next.customWorkInvalid = true;
        } else if (mark == Mark::launchAtLoginFailed) {
            next.launchAtLoginFailed = true;
        }
        publish(std::move(next));
    }
    // Reached after a failure too: without it the next step would wait for ever. The error is then
    // rethrown for this step's own caller.
    completer.complete(error);
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<void> SettingsCubit::set(SettingsChanges changes) {
    return step([changes = std::move(changes)](const Settings& latest) -> std::optional<Settings> {
        return latest.copyWith(changes);
    });
}

// Brings the stored flag in line with what the system reports. No answer leaves the record alone,
// and done is completed in that case too.
QCoro::Task<void> SettingsCubit::syncLaunchAtLogin(Completion::Completer done) {
    std::shared_ptr<Life> life = life_;
    std::exception_ptr error;
    try {
        const std::optional<bool> registered = co_await startup_.isEnabled();
        if (registered && life->alive && !isClosed()) {
            const bool answer = *registered;
            // The comparison runs inside the step, against the record as it is then, so a flag
            // that already agrees causes no save.
            Change follow = [answer](const Settings& latest) -> std::optional<Settings> {
                if (latest.launchAtLogin == answer)
                    return std::nullopt;
                return latest.copyWith({.launchAtLogin = answer});
            };
            QCoro::Task<void> following = step(std::move(follow));
            co_await std::move(following);
        }
    } catch (const std::exception& e) {
        logLine("SettingsCubit",
                QStringLiteral("could not store launch at login: ") + QString::fromUtf8(e.what()));
        error = std::current_exception();
    }
    done.complete(error);
}

QCoro::Task<void> SettingsCubit::setWorkMinutes(std::int64_t minutes) {
    return set({.workMinutes = minutes});
}

// Blank text is no error: it clears the flag and keeps the stored minutes. All three outcomes go
// through step(), so the flag is set in the order of typing even while an earlier save is still
// running.
QCoro::Task<void> SettingsCubit::customWorkChanged(QString text) {
    if (text.trimmed().isEmpty())
        return step({}, Mark::customWorkValid);
    if (const auto minutes = parseWorkMinutes(text))
        return setWorkMinutes(*minutes);
    return step({}, Mark::customWorkInvalid);
}

QCoro::Task<void> SettingsCubit::setBreakMinutes(std::int64_t minutes) {
    return set({.breakMinutes = minutes});
}

QCoro::Task<void> SettingsCubit::setDailyBreakGoal(std::int64_t breaks) {
    return set({.dailyBreakGoal = breaks});
}

QCoro::Task<void> SettingsCubit::setHeadsUp(bool on) { return set({.headsUpEnabled = on}); }

QCoro::Task<void> SettingsCubit::setAppearance(Appearance appearance) {
    return set({.appearance = appearance});
}

QCoro::Task<void> SettingsCubit::setSounds(bool on) { return set({.soundsEnabled = on}); }

QCoro::Task<void> SettingsCubit::setShowTimerInMenuBar(bool on) {
    return set({.showTimerInMenuBar = on});
}

QCoro::Task<void> SettingsCubit::setLaunchAtLogin(bool on) {
    std::shared_ptr<Life> life = life_;
    const bool taken = co_await startup_.setEnabled(on);
    // The cubit may have gone during the wait, and both branches below use its members.
    if (!life->alive || isClosed())
        co_return;
    // The stored flag changes only when the system took the change.
    QCoro::Task<void> next = taken ? set(SettingsChanges{.launchAtLogin = on})
                                   : step(Change{}, Mark::launchAtLoginFailed);
    co_await std::move(next);
}

QCoro::Task<void> SettingsCubit::setUserName(QString name) {
    return set({.userName = std::move(name)});
}

QCoro::Task<void> SettingsCubit::setLanguage(QString language) {
    return set({.language = std::move(language)});
}

QCoro::Task<void> SettingsCubit::setWaterEnabled(bool on) { return set({.waterEnabled = on}); }

QCoro::Task<void> SettingsCubit::setWaterGoal(std::int64_t ml) { return set({.waterGoalMl = ml}); }

QCoro::Task<void> SettingsCubit::setWaterInterval(std::int64_t minutes) {
    return set({.waterIntervalMinutes = minutes});
}

QCoro::Task<void> SettingsCubit::setEyeRestEnabled(bool on) { return set({.eyeRestEnabled = on}); }

QCoro::Task<void> SettingsCubit::setEyeRestInterval(std::int64_t minutes) {
    return set({.eyeRestIntervalMinutes = minutes});
}

QCoro::Task<void> SettingsCubit::setEyeRestSeconds(std::int64_t seconds) {
    return set({.eyeRestSeconds = seconds});
}

QCoro::Task<void> SettingsCubit::setWaterPreset(int index, std::int64_t ml) {
    return step([index, ml](const Settings& latest) -> std::optional<Settings> {
        std::vector<std::int64_t> presets = latest.waterPresetsMl;
        // Amounts from 50 to 2000 are taken, both ends included: 50 is stored, 49 leaves the
        // record as it is. The index is checked here, against the very list it is used on.
        if (index < 0 || index >= int(presets.size()) || ml < 50 || ml > 2000)
            return std::nullopt;
        presets[std::size_t(index)] = ml;
        return latest.copyWith({.waterPresetsMl = std::move(presets)});
    });
}

QCoro::Task<void> SettingsCubit::setBreakMode(BreakMode mode) { return set({.breakMode = mode}); }

QCoro::Task<void> SettingsCubit::setSkipUnlockPercent(std::int64_t percent) {
    return set({.skipUnlockPercent = percent});
}

QCoro::Task<void> SettingsCubit::setEmergencySkips(std::int64_t skips) {
    return set({.emergencySkipsPerDay = skips});
}

std::optional<BreakMode> SettingsCubit::modeSuggestion() const {
    return suggestedMode(state().settings, state().skippedInARow);
}

QCoro::Task<void> SettingsCubit::acceptModeSuggestion() {
    // Read now, as the change runs later and must not use the cubit. The mode is worked out again
    // from the latest record: after three skips, a quick double accept turns hard into medium
    // once, and the second finds modeSuggestionHandled set and saves nothing.
    const int skipped = state().skippedInARow;
    return step([skipped](const Settings& latest) -> std::optional<Settings> {
        const auto mode = suggestedMode(latest, skipped);
        if (!mode)
            return std::nullopt;
        return latest.copyWith({.breakMode = *mode, .modeSuggestionHandled = true});
    });
}

QCoro::Task<void> SettingsCubit::dismissModeSuggestion() {
    const int skipped = state().skippedInARow;
    return step([skipped](const Settings& latest) -> std::optional<Settings> {
        if (!suggestedMode(latest, skipped))
            return std::nullopt;
        return latest.copyWith({.modeSuggestionHandled = true});
    });
}

QCoro::Task<void> SettingsCubit::setExerciseEnabled(QString id, bool enabled) {
    return step([id = std::move(id), enabled](const Settings& latest) -> std::optional<Settings> {
        std::set<QString> disabled = latest.disabledExerciseIds;
        if (enabled) {
            disabled.erase(id);
        } else {
            // Checked here as well as in the pane, because two switches can be flipped before the
            // pane is updated. With only A and B on, turning off A finds one other on and is
            // saved; turning off B then finds none and is dropped.
            int othersOn = 0;
            for (const Exercise& exercise : ExerciseRepository::catalogue())
                if (exercise.id != id && !disabled.count(exercise.id))
                    ++othersOn;
            // At least one exercise always stays on.
            if (othersOn == 0)
                return std::nullopt;
            disabled.insert(id);
        }
        return latest.copyWith({.disabledExerciseIds = std::move(disabled)});
    });
}

QCoro::Task<void> SettingsCubit::setIdleThreshold(std::int64_t minutes) {
    return set({.idleThresholdMinutes = minutes});
}

void SettingsCubit::setDoNotDisturb(bool on) { meeting_.setDoNotDisturb(on); }

QCoro::Task<void> SettingsCubit::setHoldDuringCalls(bool on) {
    return set({.holdDuringCalls = on});
}

QCoro::Task<void> SettingsCubit::setPauseWhenAway(bool on) { return set({.pauseWhenAway = on}); }

} // namespace kibu
