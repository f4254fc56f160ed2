/*
 * Turns a theme into application-wide Qt settings and reads it back. install() stores the theme in
 * a property of the application object and then sets palette, font and style sheet from it.
 * installed() and paletteOf() decode that property, so the application object holds the only
 * shared copy and no static variable has to be kept in step.
 */
#include "presentation/theme/app_theme.h"

#include "core/theme/app_css.h"
#include "presentation/common/accessibility.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace kibu {

namespace {

// The application property that carries the installed theme: the six colours in table order,
// then the brightness.
constexpr char kThemeProperty[] = "kibuTheme";

// The order is a contract with fromVariant(), which reads by position: colours at 0 to 5, the dark
// flag at 6. A new colour means changing both functions and the expected size of 7.
QVariantList toVariant(const AppTheme& theme) {
    const AppPalette& p = theme.palette;
    return {p.background,
            p.surface,
            p.panel,
            p.border,
            p.text,
            p.mutedText,
            theme.brightness == Brightness::dark};
}

// A property that was never set yields an empty list, so the size check also covers the case where
// no theme is installed.
std::optional<AppTheme> fromVariant(const QVariant& value) {
    const QVariantList list = value.toList();
    if (list.size() != 7)
        return std::nullopt;
    // Read as unsigned, since an opaque colour such as 0xFFFFFFFF does not fit a signed int.
    auto at = [&](int i) { return static_cast<Argb>(list[i].toUInt()); };
    return AppTheme{list[6].toBool() ? Brightness::dark : Brightness::light,
                    AppPalette{at(0), at(1), at(2), at(3), at(4), at(5)}};
}

} // namespace

QPalette AppTheme::qpalette() const {
    using namespace fixed_colors;
    const AppPalette& p = palette;
    QPalette q;
    // All three groups get the same colours, so a window that loses focus looks unchanged; only
    // the text of disabled controls is overridden afterwards.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        q.setColor(group, QPalette::Window, qcolor(p.surface));
        q.setColor(group, QPalette::Base, qcolor(p.surface));
        q.setColor(group, QPalette::AlternateBase, qcolor(p.panel));
        q.setColor(group, QPalette::Button, qcolor(p.surface));
        q.setColor(group, QPalette::WindowText, qcolor(p.text));
        q.setColor(group, QPalette::Text, qcolor(p.text));
        q.setColor(group, QPalette::ButtonText, qcolor(p.text));
        // Secondary text: muted labels take this role so that they follow a theme change.
        q.setColor(group, QPalette::PlaceholderText, qcolor(p.mutedText));
        q.setColor(group, QPalette::ToolTipBase, qcolor(p.panel));
        q.setColor(group, QPalette::ToolTipText, qcolor(p.text));
        q.setColor(group, QPalette::Highlight, qcolor(accent));
        q.setColor(group, QPalette::HighlightedText, qcolor(onAccent));
        q.setColor(group, QPalette::BrightText, qcolor(danger));
        q.setColor(group, QPalette::Link, qcolor(accentDeep));
        q.setColor(group, QPalette::LinkVisited, qcolor(accentDeep));
        q.setColor(group, QPalette::Light, qcolor(p.surface));
        q.setColor(group, QPalette::Midlight, qcolor(p.panel));
        q.setColor(group, QPalette::Mid, qcolor(p.border));
        q.setColor(group, QPalette::Dark, qcolor(p.border));
        q.setColor(group, QPalette::Shadow, qcolor(lerpArgb(p.border, p.text, 0.5)));
    }
    // Must follow the loop, which has just given the disabled group full-strength text.
    // PlaceholderText is not in this list, so muted text looks the same when disabled.
    QColor faint = qcolor(p.text);
    faint.setAlphaF(0.38f);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        q.setColor(QPalette::Disabled, role, faint);
    return q;
}

QString AppTheme::styleSheet() const {
    return appCss(palette);
}

// TextStyle::font() starts from this font and replaces only size and weight, so a change of family
// here reaches the styled labels too.
QFont AppTheme::baseFont() {
    QFont font(QStringLiteral("DMSans"));
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

// Needs a running QApplication. The property is written before anything else, so code that reacts
// to the later steps and calls paletteOf() already gets the new colours.
void AppTheme::install() const {
    // The palette first: re-polishing for the new style sheet reads it.
    qApp->setProperty(kThemeProperty, toVariant(*this));
    QApplication::setPalette(qpalette());
    QApplication::setFont(baseFont());
    qApp->setStyleSheet(styleSheet());
    installKeyboardFocusMarker();
    // Painted controls read the palette when they paint.
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

std::optional<AppTheme> AppTheme::installed() {
    // There is no application object before main() creates one or after it is gone; paletteOf()
    // then falls back to the light palette.
    if (!qApp)
        return std::nullopt;
    return fromVariant(qApp->property(kThemeProperty));
}

// The widget is not looked at, so null is fine and the answer is the same everywhere in the app.
AppPalette paletteOf(const QWidget*) {
    if (auto theme = AppTheme::installed())
        return theme->palette;
    return AppPalette::light;
}

} // namespace kibu
