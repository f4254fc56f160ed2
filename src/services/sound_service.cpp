/*
 * Watches the engine's states and chimes on the step from any other state into a break, provided
 * sounds are on at that moment. Nothing happens before start() subscribes; from then on onState()
 * compares each state with the one before and launches play() without waiting for it.
 */
#include "services/sound_service.h"

#include "core/log.h"
#include "data/repositories/settings_repository.h"
#include "platform/method_channel.h"
#include "services/timer_engine.h"

namespace kibu {

SoundService::SoundService(TimerEngine& engine, SettingsRepository& settings, Chime chime)
    : engine_(engine), settings_(settings), chime_(std::move(chime)) {}

SoundService::Chime SoundService::hostChime(MethodChannelRegistry& host) {
    return [channel = MethodChannel(host, QStringLiteral("kibu/system"))]() -> QCoro::Task<void> {
        // Copied into the frame: the function object may be gone before the host answers.
        const MethodChannel ch = channel;
        const QVariant started = co_await ch.invokeMethod(QStringLiteral("playChime"));
        if (!(started.metaType().id() == QMetaType::Bool && started.toBool()))
            logLine("SoundService", QStringLiteral("the chime did not start"));
    };
}

void SoundService::start() {
    if (started_)
        return;
    started_ = true;
    // Matters when start() runs during a break: the next TimerOnBreak is then no transition and
    // stays silent.
    last_ = engine_.state();
    subscription_ = engine_.stream().listen([this](const TimerState& state) { onState(state); });
}

void SoundService::onState(const TimerState& state) {
    // Read before last_ is overwritten. A break emits TimerOnBreak every second, and only the
    // first one may chime.
    const bool wasOnBreak = std::holds_alternative<TimerOnBreak>(last_);
    last_ = state;
    if (std::holds_alternative<TimerOnBreak>(state) && !wasOnBreak && settings_.load().soundsEnabled)
        play();
}

QCoro::Task<void> SoundService::play() {
    // The chime never disturbs the timer: a failure is only written to the log.
    try {
        co_await chime_();
    } catch (const std::exception& error) {
        logLine("SoundService",
                QStringLiteral("could not play the chime: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace kibu
