#pragma once

#include "platform/color_scheme_source.h"

#include <QDBusVariant>
#include <QObject>

#include <optional>

namespace kibu {

// The desktop's colour scheme from the freedesktop settings portal ("org.freedesktop.appearance"
// "color-scheme"), read and followed asynchronously. Without a portal, or when it states no
// preference, the platform palette's lightness decides, and its changes are followed.
class PortalColorScheme : public QObject, public ColorSchemeSource {
    Q_OBJECT
public:
    PortalColorScheme();
    ~PortalColorScheme() override;

    ColorScheme current() const override { return current_; }
    Stream<ColorScheme>& changes() override { return changes_; }

    // The portal's value: 1 prefers dark, 2 prefers light, anything else no preference.
    static std::optional<ColorScheme> fromPortalValue(uint value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortal();
    void applyPortalValue(const QVariant& value);
    void update();
    static ColorScheme fromPlatformPalette();

    std::optional<ColorScheme> portal_; // the portal's stated preference, if any
    ColorScheme current_ = ColorScheme::light;
    Stream<ColorScheme> changes_;
};

} // namespace kibu
