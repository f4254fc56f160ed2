#pragma once

#include "platform/method_channel.h"
#include "services/meeting_status.h"

#include <qcoro/qcorotask.h>

namespace kibu {

// Asks the native host ("kibu/meeting") whether the camera or the microphone is in use.
class PlatformMediaActivitySource {
public:
    explicit PlatformMediaActivitySource(MethodChannelRegistry& host)
        : channel_(host, QStringLiteral("kibu/meeting")) {}

    // Throws PlatformError or NoHandlerError when the host gives no reading.
    QCoro::Task<MediaActivity> read() const;

    // No map, or a missing key, counts as false for that device.
    static MediaActivity fromReply(const QVariant& reply);

private:
    MethodChannel channel_;
};

} // namespace kibu
