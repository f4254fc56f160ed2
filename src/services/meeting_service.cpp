/*
 * Merges two reasons for holding breaks, a call found by polling and the do-not-disturb switch,
 * into one status. Both end in apply, which alone changes the status, hands the hold to the engine
 * and then publishes it. In the other direction, the engine's states start and stop the poll
 * through follow.
 */
#include "services/meeting_service.h"

#include "core/log.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "services/timer_engine.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPollPeriod = 5s;
constexpr int kQuietPollsToEndCall = 3;

} // namespace

MeetingService::MeetingService(TimerEngine& engine, SettingsRepository& settings,
                               PlatformMediaActivitySource source, TimerSource& timers)
    : engine_(engine), settings_(settings), source_(std::move(source)), timers_(timers) {}

MeetingService::~MeetingService() = default;

void MeetingService::start() {
    // Breaks are held from the first second after a restart with do-not-disturb saved on.
    if (settings_.load().doNotDisturb)
        apply(status_.copyWith(std::nullopt, true));
    if (stateSubscription_.isActive())
        return;
    // Covers the state already in force, without waiting for the next event.
    follow(engine_.state());
    stateSubscription_ =
        engine_.stream().listen([this](const TimerState&) { follow(engine_.state()); });
}

// A running poll timer is kept, so frequent engine events do not keep restarting its period.
void MeetingService::follow(const TimerState& state) {
    // A stopped timer has no break to hold and no water prompt to keep back: no scan. The last
    // status stands until the timer is started again, and the first polls then bring it up to
    // date.
    if (std::holds_alternative<TimerIdle>(state) || std::holds_alternative<TimerWelcomeBack>(state))
        pollTimer_.reset();
    else if (!pollTimer_)
        pollTimer_ = timers_.periodic(kPollPeriod, [this] { poll(); });
}

// The timer callback drops the returned task, so exceptions are caught and logged here.
QCoro::Task<void> MeetingService::poll() {
    try {
        co_await check();
    } catch (const std::exception& error) {
        logLine("MeetingService",
                QStringLiteral("poll failed: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<void> MeetingService::check() {
    // With the setting off, this stays all false and counts as a quiet poll, so a call in progress
    // still ends after three polls.
    MediaActivity activity;
    if (settings_.load().holdDuringCalls)
        activity = co_await readActivity();
    if (activity.camera || activity.microphone) {
        quietPolls_ = 0;
        // Built from the status after the read, so a do-not-disturb switch made meanwhile is kept.
        apply(status_.copyWith(true, std::nullopt));
        co_return;
    }
    if (!status_.inCall)
        co_return;
    // Quiet polls one and two leave the call standing and the third ends it; a busy poll in
    // between starts the count again.
    if (++quietPolls_ < kQuietPollsToEndCall)
        co_return;
    quietPolls_ = 0;
    apply(status_.copyWith(false, std::nullopt));
}

QCoro::Task<MediaActivity> MeetingService::readActivity() {
    QString failure;
    try {
        const MediaActivity activity = co_await source_.read();
        if (!detectionLogged_) {
            detectionLogged_ = true;
            logLine("MeetingService", QStringLiteral("detection on, camera=%1 microphone=%2")
                                          .arg(logBool(activity.camera), logBool(activity.microphone)));
        }
        co_return activity;
    } catch (const PlatformError& error) {
        failure = QString::fromUtf8(error.what());
    } catch (const NoHandlerError& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!failureReported_) {
        failureReported_ = true;
        logLine("MeetingService", QStringLiteral("call detection unavailable: ") + failure);
    }
    // A failed read counts as quiet too, so losing detection during a call releases its hold after
    // three polls.
    co_return MediaActivity{};
}

void MeetingService::setDoNotDisturb(bool on) {
    // Takes effect before the save, so the hold does not wait for storage.
    apply(status_.copyWith(std::nullopt, on));
    if (settings_.load().doNotDisturb != on)
        saveDoNotDisturb(on);
}

QCoro::Task<void> MeetingService::saveDoNotDisturb(bool on) {
    // A failed save leaves the status switched for this run only.
    try {
        co_await settings_.save(settings_.load().copyWith({.doNotDisturb = on}));
    } catch (const std::exception& error) {
        logLine("MeetingService",
                QStringLiteral("could not save do-not-disturb: ") + QString::fromUtf8(error.what()));
    }
}

void MeetingService::apply(MeetingStatus next) {
    // Repeated polls with the same result stop here, without logging or publishing.
    if (next == status_)
        return;
    status_ = next;
    logLine("MeetingService", QStringLiteral("inCall=%1 doNotDisturb=%2")
                                  .arg(logBool(status_.inCall), logBool(status_.doNotDisturb)));
    // Either reason is enough: a call that ends under do-not-disturb keeps the hold.
    engine_.setBreakHold(status_.inCall || status_.doNotDisturb);
    stream_.add(status_);
}

} // namespace kibu
