/*
 * Builds the style sheet by filling a template with colours. appCss pairs each placeholder with a
 * colour text, taken from the palette, from the fixed colours or from a blend of them, and then
 * replaces the placeholders one after the other through the whole template. The tints for hover,
 * press and disabled states are derived here, so a palette does not have to supply them. A
 * placeholder without a row in the table would stay in the sheet as written.
 */
#include "core/theme/app_css.h"

namespace kibu {

namespace {

// The colour with its alpha replaced by opacity (0..1).
Argb withOpacity(Argb color, double opacity) {
    // Adding 0.5 before the cut rounds to the nearest step: 0.38 gives 97.4 and so 97. The mask
    // wraps instead of clamping, so opacity has to stay within 0..1.
    const auto alpha = static_cast<Argb>(opacity * 255.0 + 0.5) & 0xFF;
    return (color & 0x00FFFFFF) | (alpha << 24);
}

} // namespace

Argb hoverTint(const AppPalette& p) {
    // In the light palette this blends #FFFFFF with #F5EBDA into #F9F3E9.
    return lerpArgb(p.surface, p.panel, 0.6);
}

Argb pressTint(const AppPalette& p) {
    // Starts from the panel colour, where the hover tint has not quite arrived, so a press goes a
    // step further than hover: #EEE3CE in the light palette.
    return lerpArgb(p.panel, p.border, 0.25);
}

QString cssColor(Argb color) {
    const unsigned a = (color >> 24) & 0xFF;
    const unsigned r = (color >> 16) & 0xFF;
    const unsigned g = (color >> 8) & 0xFF;
    const unsigned b = color & 0xFF;
    // The padding keeps leading zeros, so 0xFF00000A becomes "#00000A" and not "#A".
    if (a == 0xFF)
        return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    // Alpha is written as a whole number from 0 to 255, not as the fraction used in web CSS: the
    // light palette's text at 0.38 gives "rgba(26, 20, 16, 97)".
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(r).arg(g).arg(b).arg(a);
}

// Placeholders are matched as plain text without word boundaries, so a new row whose name begins
// with an existing one, say "@textSoft", has to go above "@text". The accent is blended towards
// its ink by 0.08 for hover and 0.16 for press, which turns #EEA824 into #DD9C22 and #CC9021.
QString appCss(const AppPalette& p) {
    using namespace fixed_colors;
    // Under the pointer a surface warms towards the panel colour (the palette's own tint, not
    // a grey); the accent darkens a little towards its ink.
    const QString vars[][2] = {
        {QStringLiteral("@surface"), cssColor(p.surface)},
        {QStringLiteral("@panel"), cssColor(p.panel)},
        {QStringLiteral("@border"), cssColor(p.border)},
        {QStringLiteral("@text"), cssColor(p.text)},
        {QStringLiteral("@muted"), cssColor(p.mutedText)},
        {QStringLiteral("@accentHover"), cssColor(lerpArgb(accent, onAccent, 0.08))},
        {QStringLiteral("@accentPress"), cssColor(lerpArgb(accent, onAccent, 0.16))},
        {QStringLiteral("@accentDeep"), cssColor(accentDeep)},
        {QStringLiteral("@accent"), cssColor(accent)},
        {QStringLiteral("@onAccent"), cssColor(onAccent)},
        {QStringLiteral("@hover"), cssColor(hoverTint(p))},
        {QStringLiteral("@press"), cssColor(pressTint(p))},
        {QStringLiteral("@faintText"), cssColor(withOpacity(p.text, 0.38))},
        {QStringLiteral("@faintFill"), cssColor(withOpacity(p.text, 0.10))},
        {QStringLiteral("@white"), cssColor(white)},
        {QStringLiteral("@danger"), cssColor(danger)},
    };
    // Between rules of equal weight the later one wins, so the order counts: pressed follows
    // hover, checked follows hover to keep a chosen segment in accent, and the keyboardFocus rule
    // follows the variants, whose "border: none" would otherwise remove the ring. Focus rules take
    // from height and padding what the border adds: a default button is 42 + 2 * 1 = 44px high,
    // and 40 + 2 * 2 = 44px with the ring. Radii are half the full height, and the slider handle's
    // margin of -7px centres 18px on a 4px groove. "kibu--ToggleSwitch" is how a style sheet
    // spells kibu::ToggleSwitch.
    QString css = QStringLiteral(R"CSS(
QPushButton {
    font-family: "DMSans"; font-size: 14px; font-weight: 700;
    min-height: 42px; padding: 0px 20px; border-radius: 22px;
    background-color: @surface; color: @text; border: 1px solid @border;
    outline: none; /* the keyboard ring below marks focus; the style's box would cover the label */
}
QPushButton:hover { background-color: @hover; }
QPushButton:pressed { background-color: @press; }
QPushButton:disabled { color: @faintText; border-color: @faintFill; }

QPushButton[variant="filled"] {
    min-height: 44px; background-color: @accent; color: @onAccent; border: none;
}
QPushButton[variant="filled"]:hover { background-color: @accentHover; }
QPushButton[variant="filled"]:pressed { background-color: @accentPress; }
QPushButton[variant="filled"]:disabled { background-color: @faintFill; color: @faintText; }

QPushButton[variant="text"] {
    min-height: 36px; padding: 0px 12px; border-radius: 18px;
    background-color: transparent; color: @muted; border: none;
}
QPushButton[variant="text"]:hover { background-color: @hover; color: @text; }
QPushButton[variant="text"]:pressed { background-color: @press; }
QPushButton[variant="text"]:disabled { color: @faintText; }

QPushButton[segment] {
    min-height: 38px; padding: 0px 16px; border-radius: 0px;
    background-color: @surface; color: @text; border: 1px solid @border;
}
QPushButton[segment="middle"], QPushButton[segment="last"] { border-left: none; }
QPushButton[segment="first"] { border-top-left-radius: 20px; border-bottom-left-radius: 20px; }
QPushButton[segment="last"] { border-top-right-radius: 20px; border-bottom-right-radius: 20px; }
QPushButton[segment="only"] { border-radius: 20px; }
QPushButton[segment]:hover { background-color: @hover; }
QPushButton[segment]:checked { background-color: @accent; color: @onAccent; }
/* The ring is drawn inside the button's own box: a focused button neither grows nor moves. */
QPushButton[keyboardFocus="true"] { border: 2px solid @accentDeep; min-height: 40px; padding: 0px 19px; }
QPushButton[keyboardFocus="true"][variant="filled"] {
    border: 2px solid @onAccent; min-height: 40px; padding: 0px 18px;
}
QPushButton[keyboardFocus="true"][variant="text"] { min-height: 32px; padding: 0px 10px; }
QPushButton[keyboardFocus="true"][segment] { min-height: 36px; padding: 0px 15px; }

kibu--ToggleSwitch {
    qproperty-trackOnColor: @accent; qproperty-trackOffColor: @border;
    qproperty-thumbColor: @white;
}

QSlider { min-height: 24px; }
QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: @border; }
QSlider::sub-page:horizontal { height: 4px; border-radius: 2px; background: @accent; }
QSlider::add-page:horizontal { height: 4px; border-radius: 2px; background: @border; }
QSlider::handle:horizontal {
    width: 18px; height: 18px; margin: -7px 0px; border-radius: 9px; background: @accentDeep;
}
QSlider[keyboardFocus="true"]::handle:horizontal { width: 14px; height: 14px; border: 2px solid @text; }
QSlider::sub-page:horizontal:disabled, QSlider::handle:horizontal:disabled {
    background: @faintFill;
}

QLineEdit, QAbstractSpinBox {
    font-family: "DMSans"; font-size: 14px;
    padding: 6px 10px; border: 1px solid @border; border-radius: 10px;
    background-color: @surface; color: @text;
    selection-background-color: @accent; selection-color: @onAccent;
}
QLineEdit:focus, QAbstractSpinBox:focus { border-color: @accent; }
QLineEdit[error="true"] { border-color: @danger; }
QLineEdit:disabled, QAbstractSpinBox:disabled { color: @faintText; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { width: 0px; border: none; }
QComboBox {
    font-family: "DMSans"; font-size: 14px;
    padding: 6px 36px 6px 10px; border: 1px solid @border; border-radius: 10px;
    background-color: @surface; color: @text;
}
QComboBox:focus, QComboBox:on { border-color: @accent; }
QComboBox::drop-down { border: none; width: 26px; subcontrol-origin: padding; subcontrol-position: center right; }
QComboBox QAbstractItemView {
    font-family: "DMSans"; font-size: 14px; outline: none; padding: 4px;
    border: 1px solid @border; background-color: @surface; color: @text;
    selection-background-color: @accent; selection-color: @onAccent;
}

QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QScrollBar::handle { background: @border; border-radius: 3px; }
QScrollBar::handle:vertical { min-height: 28px; }
QScrollBar::handle:horizontal { min-width: 28px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)CSS");
    // Longer names first, so that "@accent" does not eat the front of "@accentDeep".
    for (const auto& [name, value] : vars)
        css.replace(name, value);
    // The inserted colour texts contain no '@', so a later replacement cannot change an earlier
    // one.
    return css;
}

} // namespace kibu
