#pragma once

#include "core/local_date_time.h"
#include "platform/method_channel.h"

#include <QVariant>

#include <qcoro/qcorotask.h>

namespace kibu {

// Reads the user's idle time from the native host ("kibu/idle").
class PlatformIdleTimeSource {
public:
    explicit PlatformIdleTimeSource(MethodChannelRegistry& host)
        : channel_(host, QStringLiteral("kibu/idle")) {}

    // Throws PlatformError or NoHandlerError when the host gives no reading, and
    // std::invalid_argument when its answer is not a number of seconds.
    QCoro::Task<Duration> idleTime() const;

    // The host's answer as a duration: none is 0, seconds are rounded to whole milliseconds.
    static Duration fromSeconds(const QVariant& seconds);

private:
    MethodChannel channel_;
};

} // namespace kibu
