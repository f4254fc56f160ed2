#pragma once

namespace kibu {

// Whether the desktop shows a system tray (GNOME without an extension and some tiling window
// managers do not): without one, Kibu keeps its window up where it would hide into the tray.
class TrayAvailability {
public:
    virtual ~TrayAvailability() = default;
    virtual bool isAvailable() const = 0;
};

// An answer set by hand, for tests and for hosts that know it up front.
class FixedTrayAvailability final : public TrayAvailability {
public:
    explicit FixedTrayAvailability(bool available) : available_(available) {}
    bool isAvailable() const override { return available_; }
    void set(bool available) { available_ = available; }

private:
    bool available_;
};

} // namespace kibu
