/*
 * Keeps the launch-at-login flag in memory and lets a test make reads or changes fail, or keep a
 * change waiting.
 */
#pragma once

#include "core/completion.h"
#include "platform/launch_at_login_gateway.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace kibu::test {

// Launch at login whose answers the test sets; a change can be held until released.
class FakeLaunchGateway final : public LaunchAtLoginGateway {
public:
    QCoro::Task<bool> isEnabled() override {
        if (!readable)
            throw std::runtime_error("no autostart folder");
        co_return registered;
    }
    QCoro::Task<void> setEnabled(bool on) override {
        // Counted first, so refused and waiting changes are included.
        ++changes;
        if (holdChanges) {
            auto [gate, open] = Completion::pending();
            gate_ = std::move(open);
            co_await gate;
        }
        // Read after the wait, so a test can still choose the outcome while the change is held.
        if (refuse)
            throw std::runtime_error("read-only autostart folder");
        registered = on;
    }
    void release() {
        // The gate is emptied before it completes, so a second release does nothing.
        if (gate_)
            std::exchange(gate_, std::nullopt)->complete();
    }

    bool registered = false;
    bool readable = true;
    bool refuse = false;
    bool holdChanges = false;
    int changes = 0;

private:
    std::optional<Completion::Completer> gate_;
};

} // namespace kibu::test
