#pragma once

#include "core/theme/custom_colors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

namespace kibu {

enum class Brightness { light, dark };

inline QColor qcolor(Argb argb) {
    return QColor::fromRgba(argb);
}

// One look of the app: a brightness and the palette that goes with it. Installing it sets the
// application's Qt palette, base font and its one style sheet, and the palette that painted
// controls read through paletteOf(). It is app-wide because Qt style sheets do not mix with
// widget palettes set further down.
struct AppTheme {
    Brightness brightness = Brightness::light;
    AppPalette palette = AppPalette::light;

    static AppTheme build(Brightness brightness, const AppPalette& palette) {
        return {brightness, palette};
    }
    static AppTheme light() { return build(Brightness::light, AppPalette::light); }
    static AppTheme dark() { return build(Brightness::dark, AppPalette::dark); }

    QPalette qpalette() const;
    QString styleSheet() const;
    // DMSans, 14 px, regular: the body text.
    static QFont baseFont();

    void install() const;
    // The theme installed last, if any.
    static std::optional<AppTheme> installed();

    bool operator==(const AppTheme&) const = default;
};

// The palette in effect at this widget: the installed theme's, else the light palette.
AppPalette paletteOf(const QWidget* widget);

} // namespace kibu
