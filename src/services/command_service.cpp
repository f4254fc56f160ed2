/*
 * Carries out outside commands and builds the status. run() copies the timer's state, checks the
 * command against it, and either acts through the engine, the meeting service or the shell, or
 * returns a refusal with its reason and changes nothing. statusFor() joins a timer state with the
 * settings, the meeting flags and the day's figures, which are cached in figures_ until a log
 * changes or the date moves on. The first call of changes() subscribes to the engine, the meetings
 * and the settings; from then on publish() sends a fresh status on each event while someone
 * listens.
 */
#include "services/command_service.h"

#include "core/clock.h"
#include "core/constants/break_rules.h"
#include "core/route/route_names.h"
#include "core/utils/step_away_input.h"
#include "core/utils/time_format.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "services/meeting_service.h"
#include "services/timer_engine.h"

#include <array>
#include <utility>

namespace kibu {
namespace {

using Outcome = CommandAnswer::Outcome;

// Read in both directions, by commandName() and commandNamed(). A new Command needs a row here and
// a larger array size; without a row its name comes back empty and its word is not recognised.
constexpr std::array<std::pair<Command, const char*>, 15> kCommandNames{{
    {Command::status, "status"},
    {Command::start, "start"},
    {Command::pause, "pause"},
    {Command::resume, "resume"},
    {Command::stop, "stop"},
    {Command::takeBreak, "break"},
    {Command::snooze, "snooze"},
    {Command::skip, "skip"},
    {Command::stepAway, "step-away"},
    {Command::back, "back"},
    {Command::dnd, "dnd"},
    {Command::show, "show"},
    {Command::stats, "stats"},
    {Command::settings, "settings"},
    {Command::quit, "quit"},
}};

template <class T> bool is(const TimerState& state) {
    return std::holds_alternative<T>(state);
}

// Idle, or waiting to be started again after a long absence.
bool notRunning(const TimerState& state) {
    return is<TimerIdle>(state) || is<TimerWelcomeBack>(state);
}

QString modeName(BreakMode mode) {
    return toName(mode);
}

} // namespace

QString commandName(Command command) {
    for (const auto& [value, name] : kCommandNames)
        if (value == command)
            return QString::fromLatin1(name);
    return {};
}

// The match is exact and case-sensitive: "break" gives takeBreak, "Break" gives nothing.
std::optional<Command> commandNamed(QStringView name) {
    for (const auto& [value, text] : kCommandNames)
        if (name == QLatin1String(text))
            return value;
    return std::nullopt;
}

std::optional<DndChange> dndChangeNamed(QStringView name) {
    if (name == QLatin1String("on"))
        return DndChange::on;
    if (name == QLatin1String("off"))
        return DndChange::off;
    if (name == QLatin1String("toggle"))
        return DndChange::toggle;
    return std::nullopt;
}

CommandService::CommandService(TimerEngine& timer, MeetingService& meeting,
                               SettingsRepository& settings, StatsRepository& stats,
                               WaterRepository& water, const Clock& clock, CommandShell shell)
    : timer_(timer)
    , meeting_(meeting)
    , settings_(settings)
    , stats_(stats)
    , water_(water)
    , clock_(clock)
    , shell_(std::move(shell)) {
    // The cache is dropped before publishing, since publish() may go straight to statusFor(),
    // which would otherwise reuse the old figures. Both log subscriptions start here and not in
    // ensureFollowing(), because status() uses the cache even when nobody follows.
    auto logsChanged = [this] {
        figures_.reset();
        publish(timer_.state());
    };
    statsSubscription_ = stats_.changes().listen([logsChanged](std::monostate) { logsChanged(); });
    waterSubscription_ = water_.changes().listen([logsChanged](std::monostate) { logsChanged(); });
}

CommandService::~CommandService() = default;

KibuStatus CommandService::status() const {
    return statusFor(timer_.state());
}

// Takes the state as an argument instead of asking the engine, so that a queued state is reported
// as it was when sent. The time is read once, which keeps the countdown and the day's figures on
// the same date.
KibuStatus CommandService::statusFor(const TimerState& state) const {
    const Settings settings = settings_.load();
    const LocalDateTime now = clock_.now();
    KibuStatus status = timerStatus(state, now, minutes(settings.workMinutes));
    status.breakMode = settings.breakMode;
    status.doNotDisturb = meeting_.status().doNotDisturb;
    status.inCall = meeting_.status().inCall;
    // The date is part of the cache's validity: figures read at 23:59 are read again at 00:00,
    // even if no log has changed.
    if (!figures_ || figures_->day != now.date()) {
        const DailyStats today = stats_.getDailyStats(now.date());
        figures_ = DayFigures{now.date(), today.breaksTaken, today.focusMinutes,
                              stats_.currentStreak(), water_.totalFor(now.date())};
    }
    status.breaksToday = figures_->breaks;
    status.focusMinutesToday = figures_->focusMinutes;
    status.streak = figures_->streak;
    // The water total is filled in only while water is enabled in the settings; the cache holds it
    // either way.
    if (settings.waterEnabled)
        status.waterTodayMl = figures_->waterMl;
    return status;
}

Stream<KibuStatus>& CommandService::changes() {
    ensureFollowing();
    return changes_;
}

void CommandService::ensureFollowing() {
    if (following_)
        return;
    following_ = true;
    // Subscribed once the first follower comes; publish() does nothing while none listens.
    // Each of the engine's states in turn, even when several wait in the queue.
    timerSubscription_ = timer_.stream().listen([this](const TimerState& s) { publish(s); });
    // Meeting and settings events bring no timer state, so they publish the engine's current one.
    // Their payloads can be ignored because statusFor() reads both sources itself.
    auto current = [this] { publish(timer_.state()); };
    meetingSubscription_ = meeting_.stream().listen([current](const MeetingStatus&) { current(); });
    settingsSubscription_ = settings_.changes().listen([current](const Settings&) { current(); });
}

void CommandService::publish(const TimerState& state) {
    // Asked first because statusFor() loads the settings and may query the logs, work wasted on
    // every tick if nobody listens.
    if (changes_.hasListeners())
        changes_.add(statusFor(state));
}

CommandAnswer CommandService::refuse(const QString& why) const {
    return {Outcome::refused, why};
}

// Refusals return before anything is changed. A case that ends in break reaches the default answer
// at the bottom: done, with an empty message. The status command does nothing here; the caller
// fetches the result with status().
CommandAnswer CommandService::run(const CommandRequest& request) {
    const TimerState state = timer_.state();
    switch (request.command) {
    case Command::status:
        break;
    case Command::start:
        if (!notRunning(state))
            return refuse(QStringLiteral("Nothing to start: the timer is already running"));
        timer_.start();
        break;
    case Command::stop:
        if (notRunning(state))
            return refuse(QStringLiteral("Nothing to stop: the timer is not running"));
        if (is<TimerOnBreak>(state))
            return refuse(QStringLiteral("Stop is not allowed during a break"));
        timer_.stop();
        break;
    case Command::pause:
        if (is<TimerPaused>(state))
            return refuse(QStringLiteral("Nothing to pause: the timer is already paused"));
        // A warning can be paused only while it is not held. A snoozed timer, a break or an
        // absence gets this refusal as well.
        if (!is<TimerWorking>(state) && !(is<TimerWarning>(state) && !isHeldState(state)))
            return refuse(QStringLiteral("Nothing to pause: the timer is not counting down"));
        timer_.pause();
        break;
    case Command::resume:
        if (!is<TimerPaused>(state))
            return refuse(QStringLiteral("Nothing to resume: the timer is not paused"));
        timer_.resume();
        break;
    case Command::takeBreak:
        if (is<TimerOnBreak>(state))
            return refuse(QStringLiteral("Already on a break"));
        // Lists the states a break may start from, so any state not named here, such as a catch-up
        // or an absence, is refused.
        if (!is<TimerWorking>(state) && !is<TimerWarning>(state) && !is<TimerPaused>(state) &&
            !is<TimerSnoozed>(state))
            return refuse(QStringLiteral("A break can start only while the timer runs"));
        timer_.takeBreakNow();
        break;
    case Command::snooze:
        return snooze();
    case Command::skip:
        return skip();
    case Command::stepAway: {
        // The step-away page's own bounds.
        if (!parseStepAwayMinutes(QString::number(request.minutes)))
            return {Outcome::invalid,
                    QStringLiteral("Minutes must be a whole number from 1 to 480")};
        if (notRunning(state))
            return refuse(QStringLiteral("Nothing to step away from: the timer is not running"));
        // Stepping away would end the break unrecorded, around the mode's locks.
        if (is<TimerOnBreak>(state))
            return refuse(QStringLiteral("Step away is not allowed during a break"));
        timer_.stepAway(minutes(request.minutes));
        break;
    }
    case Command::back:
        if (!is<TimerSteppedAway>(state))
            return refuse(QStringLiteral("Nothing to end: you have not stepped away"));
        timer_.endStepAway();
        break;
    case Command::dnd: {
        const bool now = meeting_.status().doNotDisturb;
        // Toggle inverts the current value: on becomes off. "on" while already on leaves next
        // equal to now, so the setter is not called and the command still counts as done.
        const bool next = request.dnd == DndChange::toggle ? !now : request.dnd == DndChange::on;
        if (next != now)
            meeting_.setDoNotDisturb(next);
        break;
    }
    case Command::show:
        shell_.openPage(routePath(RouteName::timer));
        break;
    case Command::stats:
        shell_.openPage(routePath(RouteName::stats));
        break;
    case Command::settings:
        shell_.openPage(routePath(RouteName::settings));
        break;
    case Command::quit:
        // As in the tray menu: a break is not ended by quitting.
        if (is<TimerOnBreak>(state))
            return refuse(QStringLiteral("Quit is not allowed during a break"));
        shell_.quit();
        break;
    }
    return {};
}

// A snooze can answer a running break, the warning before one, or a catch-up offer. The break mode
// is asked for permission in all three cases.
CommandAnswer CommandService::snooze() {
    const TimerState state = timer_.state();
    const Settings settings = settings_.load();
    const bool due = is<TimerOnBreak>(state) || is<TimerWarning>(state) || is<TimerCatchUp>(state);
    if (!due)
        return refuse(QStringLiteral("Nothing to snooze: no break is due"));
    // These stay zero for a warning or a catch-up, where no break has begun; only a running break
    // supplies its real progress to the permission check.
    Duration elapsed = Duration::zero();
    Duration length = Duration::zero();
    if (const auto* onBreak = std::get_if<TimerOnBreak>(&state)) {
        elapsed = onBreak->elapsed;
        length = onBreak->total;
    }
    const BreakPermissions allowed = BreakRules::permissionsFor(
        elapsed, 0, settings.breakMode, length, int(settings.skipUnlockPercent));
    if (!allowed.canSnooze)
        return refuse(
            QStringLiteral("Snooze is not allowed in %1 mode").arg(modeName(settings.breakMode)));
    // A catch-up offer is put off by declining it, the other two states by the engine's own
    // snooze.
    if (is<TimerCatchUp>(state))
        timer_.declineCatchUp();
    else
        timer_.snooze();
    return {};
}

CommandAnswer CommandService::skip() {
    // Points into the engine's own state, so it must not be read after skipBreak() has changed
    // that state. Everything needed from it is taken before that call.
    const auto* onBreak = std::get_if<TimerOnBreak>(&timer_.state());
    if (!onBreak)
        return refuse(QStringLiteral("Nothing to skip: no break is running"));
    const Settings settings = settings_.load();
    const BreakPermissions allowed = BreakRules::permissionsFor(
        onBreak->elapsed, 0, settings.breakMode, onBreak->total, int(settings.skipUnlockPercent));
    if (allowed.canSkip) {
        timer_.skipBreak();
        return {};
    }
    // A positive wait means that the skip is locked only for now, so the answer tells how long.
    // With nothing to wait for, the refusal names the mode instead.
    if (allowed.skipUnlocksIn > Duration::zero())
        return refuse(
            QStringLiteral("Skip unlocks in %1").arg(formatShortClock(allowed.skipUnlocksIn)));
    return refuse(
        QStringLiteral("Skip is not allowed in %1 mode").arg(modeName(settings.breakMode)));
}

} // namespace kibu
