/*
 * Asks the host for the idle seconds and turns its untyped answer into a duration. The conversion
 * is static, so it works on a plain QVariant without a channel.
 */
#include "services/platform_idle_time_source.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kibu {

QCoro::Task<Duration> PlatformIdleTimeSource::idleTime() const {
    const QVariant seconds = co_await channel_.invokeMethod(QStringLiteral("getIdleSeconds"));
    co_return fromSeconds(seconds);
}

Duration PlatformIdleTimeSource::fromSeconds(const QVariant& seconds) {
    // Checked before the type switch, which would throw for an invalid variant.
    if (!seconds.isValid() || seconds.isNull())
        return Duration::zero();
    switch (seconds.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        break;
    default:
        throw std::invalid_argument("idle time is not a number: " +
                                    std::string(seconds.typeName()));
    }
    // std::round rounds halves away from zero.
    const double millis = std::round(seconds.toDouble() * 1000.0);
    // Tested on the double, because casting NaN or too large a value to an integer is undefined.
    // 1.2346 s gives 1235 ms.
    if (!std::isfinite(millis) || std::abs(millis) > double(std::numeric_limits<std::int64_t>::max() / 1000))
        throw std::invalid_argument("idle time out of range: " + std::to_string(seconds.toDouble()));
    return std::chrono::milliseconds(std::int64_t(millis));
}

} // namespace kibu
