#pragma once

#include "platform/color_scheme_source.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>

namespace kibu {

// The desktop's colour scheme from the freedesktop settings portal ("org.freedesktop.appearance"
// "color-scheme"), read and followed asynchronously. Without a portal, or when it states no
// preference, the lightness of the platform palette found at start decides.
class PortalColorScheme : public QObject, public ColorSchemeSource {
    Q_OBJECT
public:
    // Reads the platform palette now and follows the portal on `bus` at once.
    explicit PortalColorScheme(QDBusConnection bus);
    // Reads the platform palette now (it must be read before the app installs its own) and
    // reaches no bus until follow(): connecting and asking the portal can wait until the tray
    // icon is up, and a later answer re-themes like any change.
    PortalColorScheme();
    ~PortalColorScheme() override;

    // Asks the portal on `bus` and follows its changes from now on; once.
    void follow(QDBusConnection bus = QDBusConnection::sessionBus());
    // Done once the portal has answered the first question (or failed to), or after `limit`;
    // at once when nothing was asked.
    QCoro::Task<void> firstAnswer(std::chrono::milliseconds limit);

    ColorScheme current() const override { return current_; }
    Stream<ColorScheme>& changes() override { return changes_; }

    // The portal's value: 1 prefers dark, 2 prefers light, anything else no preference.
    static std::optional<ColorScheme> fromPortalValue(uint value);

Q_SIGNALS:
    // The first question to the portal has had its answer (or its error).
    void portalAnswered();

private Q_SLOTS:
    // SettingChanged(namespace, key, value) of the portal.
    void onSettingChanged(const QDBusMessage& message);

private:
    void readPortal();
    void applyPortalValue(const QVariant& value);
    void update();
    static ColorScheme fromPlatformPalette();

    QDBusConnection bus_{QString()}; // none until follow()
    bool following_ = false;
    bool answered_ = false;
    std::optional<ColorScheme> portal_; // the portal's stated preference, if any
    ColorScheme platform_ = ColorScheme::light;
    bool heardChange_ = false;
    ColorScheme current_ = ColorScheme::light;
    Stream<ColorScheme> changes_;
};

} // namespace kibu
