/*
 * Fetches the host's map of devices in use and reduces it to two flags; a reply of an unexpected
 * shape reads as not in use.
 */
#include "services/platform_media_activity_source.h"

#include <QVariantMap>

namespace kibu {
namespace {

// Tests the type first, since toBool() alone would also turn a number or the text "true" into
// true.
bool flag(const QVariantMap& map, const QString& key) {
    const auto it = map.constFind(key);
    return it != map.constEnd() && it->metaType().id() == QMetaType::Bool && it->toBool();
}

} // namespace

QCoro::Task<MediaActivity> PlatformMediaActivitySource::read() const {
    const QVariant reply = co_await channel_.invokeMethod(QStringLiteral("getMediaActivity"));
    co_return fromReply(reply);
}

MediaActivity PlatformMediaActivitySource::fromReply(const QVariant& reply) {
    if (reply.metaType().id() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = reply.toMap();
    return {flag(map, QStringLiteral("camera")), flag(map, QStringLiteral("microphone"))};
}

} // namespace kibu
