#pragma once

#include "core/theme/custom_colors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace kibu {

enum class Brightness { light, dark };

inline QColor qcolor(Argb argb) { return QColor::fromRgba(argb); }

// One look of the app: a brightness and the palette that goes with it. Applying it to a root
// widget sets the Qt palette, the base font, the one style sheet and the palette that every
// control under that root reads through paletteOf().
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

    void applyTo(QWidget* root) const;

    bool operator==(const AppTheme&) const = default;
};

// The palette in effect at this widget: the one applied to its nearest themed ancestor (itself
// included), else the light palette.
AppPalette paletteOf(const QWidget* widget);

} // namespace kibu
