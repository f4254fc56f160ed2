#pragma once

#include "core/stream.h"
#include "services/kibu_status.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace kibu {

class Clock;
class MeetingService;
class SettingsRepository;
class StatsRepository;
class TimerEngine;
class WaterRepository;

// Everything Kibu can be asked to do from outside (the command line, D-Bus).
enum class Command {
    status,
    start,
    pause,
    resume,
    stop,
    takeBreak,
    snooze,
    skip,
    stepAway,
    back,
    dnd,
    show,
    stats,
    settings,
    quit
};

enum class DndChange { on, off, toggle };

struct CommandRequest {
    Command command = Command::status;
    // For step-away: 1 to 480.
    int minutes = 0;
    // For dnd.
    DndChange dnd = DndChange::toggle;
    bool operator==(const CommandRequest&) const = default;
};

// The command's word on the command line and in requests: "start", "break", "step-away", …
QString commandName(Command command);
std::optional<Command> commandNamed(QStringView name);
std::optional<DndChange> dndChangeNamed(QStringView name);

struct CommandAnswer {
    enum class Outcome { done, refused, invalid };
    Outcome outcome = Outcome::done;
    // Why a command was refused or invalid; empty when done.
    QString message;
    bool operator==(const CommandAnswer&) const = default;
};

// What the commands need of the windows and the tray, which the core does not know.
struct CommandShell {
    // Opens the popover or window on a page ("/", "/stats", "/settings").
    std::function<void(QString path)> openPage;
    std::function<void()> quit;
};

// One implementation of the outside commands and of the status, applying the same rules as
// the screens: what the state or the break mode does not allow changes nothing and says why.
class CommandService {
public:
    CommandService(TimerEngine& timer, MeetingService& meeting, SettingsRepository& settings,
                   StatsRepository& stats, WaterRepository& water, const Clock& clock,
                   CommandShell shell);
    ~CommandService();
    CommandService(const CommandService&) = delete;
    CommandService& operator=(const CommandService&) = delete;

    KibuStatus status() const;
    CommandAnswer run(const CommandRequest& request);

    // The status after every change that may alter it (a timer tick among them); followers
    // choose what is worth passing on with worthTelling. The engine is followed from the first
    // call on, and a status is worked out only while someone listens.
    Stream<KibuStatus>& changes();

private:
    void ensureFollowing();
    KibuStatus statusFor(const TimerState& state) const;
    void publish(const TimerState& state);
    CommandAnswer refuse(const QString& why) const;
    CommandAnswer snooze();
    CommandAnswer skip();

    TimerEngine& timer_;
    MeetingService& meeting_;
    SettingsRepository& settings_;
    StatsRepository& stats_;
    WaterRepository& water_;
    const Clock& clock_;
    CommandShell shell_;
    Stream<KibuStatus> changes_;
    bool following_ = false;
    Subscription timerSubscription_;
    Subscription meetingSubscription_;
    Subscription settingsSubscription_;
    Subscription statsSubscription_;
    Subscription waterSubscription_;
    // The day's figures, read once per change of the logs or of the day rather than on every
    // tick a follower hears.
    struct DayFigures {
        QDate day;
        std::int64_t breaks = 0;
        std::int64_t focusMinutes = 0;
        std::int64_t streak = 0;
        std::int64_t waterMl = 0;
    };
    mutable std::optional<DayFigures> figures_;
};

} // namespace kibu
