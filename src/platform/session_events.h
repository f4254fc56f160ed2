#pragma once

#include "core/stream.h"

namespace kibu {

// Why the session is away: the machine sleeps, or the screen is locked (or its screen saver on).
enum class AwayReason { sleep, lock };

struct SessionAwayEvent {
    AwayReason reason = AwayReason::sleep;
    bool away = false; // true when it begins, false when the user is back
    bool operator==(const SessionAwayEvent&) const = default;
};

// What the desktop tells about the session going away and coming back.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    virtual Stream<SessionAwayEvent>& events() = 0;
};

// A desktop that tells nothing.
class NoSessionEvents final : public SessionEvents {
public:
    Stream<SessionAwayEvent>& events() override { return events_; }

private:
    Stream<SessionAwayEvent> events_;
};

} // namespace kibu
