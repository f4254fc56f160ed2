#include "platform/linux/portal_color_scheme.h"

#include "core/log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace kibu {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Read wraps the value in one or two variants depending on the portal's version.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalColorScheme::PortalColorScheme() {
    current_ = fromPlatformPalette();
    if (qApp)
        qApp->installEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        logLine("PortalColorScheme", QStringLiteral("no session bus, following the platform palette"));
        return;
    }
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    readPortal();
}

PortalColorScheme::~PortalColorScheme() {
    if (qApp)
        qApp->removeEventFilter(this);
}

std::optional<ColorScheme> PortalColorScheme::fromPortalValue(uint value) {
    if (value == 1)
        return ColorScheme::dark;
    if (value == 2)
        return ColorScheme::light;
    return std::nullopt;
}

void PortalColorScheme::readPortal() {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("Read"));
    call << kGroup << kKey;
    // Asynchronous: the UI thread never waits for the portal.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                QDBusPendingReply<QVariant> reply = *w;
                if (reply.isError()) {
                    logLine("PortalColorScheme",
                            QStringLiteral("colour scheme unavailable: ") + reply.error().message());
                    return;
                }
                applyPortalValue(reply.value());
            });
}

void PortalColorScheme::onSettingChanged(const QString& group, const QString& key,
                                         const QDBusVariant& value) {
    if (group == kGroup && key == kKey)
        applyPortalValue(value.variant());
}

void PortalColorScheme::applyPortalValue(const QVariant& value) {
    const QVariant plain = unwrap(value);
    bool ok = false;
    const uint number = plain.toUInt(&ok);
    portal_ = ok ? fromPortalValue(number) : std::nullopt;
    update();
}

bool PortalColorScheme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !portal_)
        update();
    return QObject::eventFilter(watched, event);
}

void PortalColorScheme::update() {
    const ColorScheme next = portal_.value_or(fromPlatformPalette());
    if (next == current_)
        return;
    current_ = next;
    changes_.add(next);
}

ColorScheme PortalColorScheme::fromPlatformPalette() {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}

} // namespace kibu
