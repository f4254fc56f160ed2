/*
 * Wraps the launch-at-login gateway so that a std::exception from it ends as a log line and a
 * plain result.
 */
#include "services/startup_service.h"

#include "core/log.h"
#include "platform/launch_at_login_gateway.h"

namespace kibu {

QCoro::Task<std::optional<bool>> StartupService::isEnabled() {
    try {
        co_return co_await gateway_.isEnabled();
    } catch (const std::exception& error) {
        logLine("StartupService", QStringLiteral("cannot read launch at login: ") +
                                      QString::fromUtf8(error.what()));
    }
    // Empty instead of false, so a caller can tell an unreadable setting from one that is off.
    co_return std::nullopt;
}

QCoro::Task<bool> StartupService::setEnabled(bool on) {
    try {
        // Finishing without an exception is what counts as success.
        co_await gateway_.setEnabled(on);
        co_return true;
    } catch (const std::exception& error) {
        logLine("StartupService", QStringLiteral("cannot change launch at login: ") +
                                      QString::fromUtf8(error.what()));
    }
    co_return false;
}

} // namespace kibu
