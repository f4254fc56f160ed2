#pragma once

#include <optional>

namespace kibu {

// Whether breaks should be held: the user is in a call, or asked not to be disturbed.
struct MeetingStatus {
    bool inCall = false;
    bool doNotDisturb = false;

    MeetingStatus copyWith(std::optional<bool> inCall_, std::optional<bool> doNotDisturb_) const {
        return {inCall_.value_or(inCall), doNotDisturb_.value_or(doNotDisturb)};
    }
    bool operator==(const MeetingStatus&) const = default;
};

// Which capture devices some application is using.
struct MediaActivity {
    bool camera = false;
    bool microphone = false;
    bool operator==(const MediaActivity&) const = default;
};

} // namespace kibu
