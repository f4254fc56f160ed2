#pragma once

#include "platform/color_scheme_source.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <optional>

namespace kibu {

// The desktop's colour scheme from the freedesktop settings portal ("org.freedesktop.appearance"
// "color-scheme"), read and followed asynchronously. Without a portal, or when it states no
// preference, the lightness of the platform palette found at start decides.
class PortalColorScheme : public QObject, public ColorSchemeSource {
    Q_OBJECT
public:
    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus());
    ~PortalColorScheme() override;

    ColorScheme current() const override { return current_; }
    Stream<ColorScheme>& changes() override { return changes_; }

    // The portal's value: 1 prefers dark, 2 prefers light, anything else no preference.
    static std::optional<ColorScheme> fromPortalValue(uint value);

private Q_SLOTS:
    // SettingChanged(namespace, key, value) of the portal.
    void onSettingChanged(const QDBusMessage& message);

private:
    void readPortal();
    void applyPortalValue(const QVariant& value);
    void update();
    static ColorScheme fromPlatformPalette();

    QDBusConnection bus_;
    std::optional<ColorScheme> portal_; // the portal's stated preference, if any
    ColorScheme platform_ = ColorScheme::light;
    bool heardChange_ = false;
    ColorScheme current_ = ColorScheme::light;
    Stream<ColorScheme> changes_;
};

} // namespace kibu
