#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

namespace kibu {

class LaunchAtLoginGateway;

// Switches and reads launch at login; failures come back as results, never as errors.
class StartupService {
public:
    explicit StartupService(LaunchAtLoginGateway& gateway) : gateway_(gateway) {}

    // None when the facility cannot be read.
    QCoro::Task<std::optional<bool>> isEnabled();
    // True when the change was made.
    QCoro::Task<bool> setEnabled(bool on);

private:
    LaunchAtLoginGateway& gateway_;
};

} // namespace kibu
