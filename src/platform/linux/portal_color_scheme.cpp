/*
 * Keeps the current colour scheme from two inputs: the platform palette, read once at
 * construction, and the settings portal's preference, which overrides it when there is one.
 * follow() subscribes to changes and sends a first read; both answers go through
 * applyPortalValue() to update(), which publishes real changes only. firstAnswer() lets a caller
 * wait for that first read for a limited time.
 */
#include "platform/linux/portal_color_scheme.h"

#include "core/log.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPalette>
#include <qcoro/qcorosignal.h>
#include <utility>

namespace kibu {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Read wraps the value in one or two variants depending on the portal's version.
QVariant unwrap(QVariant value) {
    // Peels one layer per turn and stops at the first value that is not a D-Bus variant, so any
    // depth works.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection bus)
    : PortalColorScheme() {
    follow(std::move(bus));
}

PortalColorScheme::PortalColorScheme() {
    // Read once, now: after the app installs its own palette the application palette is no
    // longer the platform's.
    platform_ = fromPlatformPalette();
    current_ = platform_;
}

void PortalColorScheme::follow(QDBusConnection bus) {
    // A second call does nothing, even with another bus, so there is one subscription and one
    // first read.
    if (std::exchange(following_, true))
        return;
    bus_ = std::move(bus);
    if (!bus_.isConnected()) {
        logLine("PortalColorScheme",
                QStringLiteral("no session bus, following the platform palette"));
        // No question will be sent, so firstAnswer() must not wait for a signal that cannot come.
        answered_ = true;
        return;
    }
    // Subscribing before the read leaves no gap in which a change could be missed. If it fails,
    // the present value is still read.
    if (!bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                      SLOT(onSettingChanged(QDBusMessage))))
        logLine("PortalColorScheme", QStringLiteral("cannot follow colour scheme changes: ") +
                                         bus_.lastError().message());
    readPortal();
}

PortalColorScheme::~PortalColorScheme() = default;

std::optional<ColorScheme> PortalColorScheme::fromPortalValue(uint value) {
    if (value == 1)
        return ColorScheme::dark;
    if (value == 2)
        return ColorScheme::light;
    return std::nullopt;
}

void PortalColorScheme::readPortal() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    // Asynchronous: the UI thread never waits for the portal.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        QDBusPendingReply<QVariant> reply = *w;
        if (reply.isError()) {
            logLine("PortalColorScheme",
                    QStringLiteral("colour scheme unavailable: ") + reply.error().message());
        } else if (!heardChange_) { // a change announced meanwhile is newer than this answer
            applyPortalValue(reply.value());
        }
        // Set before the signal, and after an error too: a later firstAnswer() then returns at
        // once.
        answered_ = true;
        Q_EMIT portalAnswered();
    });
}

QCoro::Task<void> PortalColorScheme::firstAnswer(std::chrono::milliseconds limit) {
    if (!following_ || answered_)
        co_return;
    // Running out of time is not an error; current() then still holds the palette's scheme.
    co_await qCoro(this, &PortalColorScheme::portalAnswered, limit);
}

void PortalColorScheme::onSettingChanged(const QDBusMessage& message) {
    const QVariantList args = message.arguments();
    // The signal carries changes of every portal setting, so other groups and keys are dropped.
    if (args.size() != 3 || args[0].toString() != kGroup || args[1].toString() != kKey)
        return;
    heardChange_ = true;
    applyPortalValue(args[2]);
}

void PortalColorScheme::applyPortalValue(const QVariant& value) {
    const QVariant plain = unwrap(value);
    bool ok = false;
    const uint number = plain.toUInt(&ok);
    // A value that is no number clears the preference, just as 0 does.
    portal_ = ok ? fromPortalValue(number) : std::nullopt;
    update();
}

void PortalColorScheme::update() {
    // With a dark palette, a portal value of 2 gives light, and a later 0 goes back to dark.
    const ColorScheme next = portal_.value_or(platform_);
    if (next == current_)
        return;
    // Stored before publishing, so a listener that asks current() gets the new scheme.
    current_ = next;
    changes_.add(next);
}

ColorScheme PortalColorScheme::fromPlatformPalette() {
    // Without a GUI application there is no palette to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ColorScheme::light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // Lightness runs from 0 to 255: #202020 has 32 and is dark, #f0f0f0 has 240 and is light.
    return window.lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}

} // namespace kibu
