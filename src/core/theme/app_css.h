#pragma once

#include "core/theme/custom_colors.h"

#include <QString>

namespace kibu {

// "#RRGGBB", or "rgba(r, g, b, a)" when the colour is not opaque: the form a style sheet reads.
QString cssColor(Argb color);

// The fill of a surface-coloured control under the pointer, and while pressed.
Argb hoverTint(const AppPalette& palette);
Argb pressTint(const AppPalette& palette);

// The one style sheet of the app, built from a palette and the fixed colours. It styles the
// stock controls that screens use as they are:
//  - QPushButton: outlined by default; property variant="filled" for the accent button,
//    variant="text" for a quiet text button; property segment=first|middle|last|only for the
//    pieces of a segmented control (checkable, the checked piece in accent);
//  - the ToggleSwitch's colours, sliders, line edits and spin boxes, scroll bars.
QString appCss(const AppPalette& palette);

} // namespace kibu
