/*
 * Blends colours one 8-bit channel at a time, and palettes colour by colour with one shared
 * fraction.
 */
#include "core/theme/custom_colors.h"

#include <algorithm>
#include <cmath>

namespace kibu {

Argb lerpArgb(Argb from, Argb to, double t) {
    Argb out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // Clamped before the shift, since a value above 255 would spill into the next channel.
        // Halves round up: 0 to 255 at 0.5 gives 128.
        const long channel = std::clamp(std::lround(a + (b - a) * t), 0L, 255L);
        out |= static_cast<Argb>(channel) << shift;
    }
    return out;
}

AppPalette AppPalette::lerp(const AppPalette& other, double t) const {
    // Filled by position, so the order must follow the fields of AppPalette.
    return {lerpArgb(background, other.background, t),
            lerpArgb(surface, other.surface, t),
            lerpArgb(panel, other.panel, t),
            lerpArgb(border, other.border, t),
            lerpArgb(text, other.text, t),
            lerpArgb(mutedText, other.mutedText, t)};
}

} // namespace kibu
