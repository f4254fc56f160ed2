#include "services/idle_service.h"

#include "core/log.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "services/timer_engine.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPollPeriod = 5s;

bool countsDown(const TimerState& state) {
    return std::holds_alternative<TimerWorking>(state) ||
           std::holds_alternative<TimerWarning>(state);
}

} // namespace

IdleService::IdleService(TimerEngine& engine, SettingsRepository& settings,
                         PlatformIdleTimeSource source, TimerSource& timers)
    : engine_(engine), settings_(settings), source_(std::move(source)), timers_(timers) {}

IdleService::~IdleService() = default;

void IdleService::start() {
    if (started_)
        return;
    started_ = true;
    follow(engine_.state());
    stateSubscription_ =
        engine_.stream().listen([this](const TimerState&) { follow(engine_.state()); });
}

void IdleService::follow(const TimerState& state) {
    // A stopped, paused or finished countdown has nothing for a poll to pause or resume.
    if (!countsDown(state) && !std::holds_alternative<TimerIdlePaused>(state))
        pollTimer_.reset();
    else if (!pollTimer_)
        pollTimer_ = timers_.periodic(kPollPeriod, [this] { poll(); });
}

QCoro::Task<void> IdleService::poll() {
    // A poll that fails ends alone; the next one tries again.
    try {
        co_await check();
    } catch (const std::exception& error) {
        logLine("IdleService", QStringLiteral("poll failed: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<void> IdleService::check() {
    if (sessionAway_)
        co_return;
    const TimerState before = engine_.state();
    const bool idlePaused = std::holds_alternative<TimerIdlePaused>(before);
    if (!countsDown(before) && !idlePaused)
        co_return;
    if (!settings_.load().pauseWhenAway) {
        // Switching the setting off ends an idle pause at the next poll.
        if (idlePaused)
            engine_.resumeFromIdle();
        co_return;
    }
    const std::optional<Duration> idle = co_await readIdleTime();
    if (!idle || sessionAway_)
        co_return;
    const Duration threshold = minutes(settings_.load().idleThresholdMinutes);
    // The state may have moved on while the read was pending.
    const TimerState& now = engine_.state();
    if (countsDown(now) && *idle >= threshold) {
        // During a call the engine refuses the pause and every poll comes here again: only the
        // pause that takes effect is logged, once per absence.
        engine_.pauseForIdle(*idle);
        if (std::holds_alternative<TimerIdlePaused>(engine_.state()))
            logLine("IdleService",
                    QStringLiteral("pausing, idle for %1s").arg(wholeSeconds(*idle)));
        co_return;
    }
    if (std::holds_alternative<TimerIdlePaused>(now) && *idle < threshold) {
        logLine("IdleService", QStringLiteral("input detected, resuming"));
        engine_.resumeFromIdle();
    }
}

QCoro::Task<std::optional<Duration>> IdleService::readIdleTime() {
    try {
        const Duration idle = co_await source_.idleTime();
        if (!detectionLogged_) {
            detectionLogged_ = true;
            logLine("IdleService", QStringLiteral("detection on, idle %1s").arg(wholeSeconds(idle)));
        }
        co_return idle;
    } catch (const PlatformError& error) {
        if (!failureReported_) {
            failureReported_ = true;
            logLine("IdleService", QStringLiteral("idle time unavailable, detection off: ") +
                                       QString::fromUtf8(error.what()));
        }
    } catch (const NoHandlerError& error) {
        if (!failureReported_) {
            failureReported_ = true;
            logLine("IdleService", QStringLiteral("idle time unavailable, detection off: ") +
                                       QString::fromUtf8(error.what()));
        }
    }
    co_return std::nullopt;
}

} // namespace kibu
