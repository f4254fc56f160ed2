#pragma once

#include <cstdint>

namespace kibu {

// A fully specified colour, 0xAARRGGBB.
using Argb = std::uint32_t;

// Channel-wise linear interpolation, alpha included; t outside 0..1 extrapolates and clamps
// each channel to 0..255.
Argb lerpArgb(Argb from, Argb to, double t);

// Colours that stay the same in both appearances.
namespace fixed_colors {
inline constexpr Argb accent = 0xFFEEA824;     // amber: selection, filled buttons, the ring
inline constexpr Argb onAccent = 0xFF1A1410;   // text and outlines drawn on accent
inline constexpr Argb accentDeep = 0xFFD48A12; // a slider's thumb
inline constexpr Argb navy = 0xFF252B4B;       // finished step dots
inline constexpr Argb cream = 0xFFFFF7E6;
inline constexpr Argb danger = 0xFFDC5050;
inline constexpr Argb onDanger = 0xFFFFFFFF;
inline constexpr Argb coral = 0xFFEC7373; // second chart and celebration colour
inline constexpr Argb sand = 0xFFCDBB9C;  // step dots still to come
inline constexpr Argb white = 0xFFFFFFFF;
} // namespace fixed_colors

// The six colours that change with the appearance.
struct AppPalette {
    Argb background;
    Argb surface;
    Argb panel;
    Argb border;
    Argb text;
    Argb mutedText;

    static const AppPalette light;
    static const AppPalette dark;

    // Each colour interpolated towards other's at fraction t (0 gives this, 1 gives other).
    AppPalette lerp(const AppPalette& other, double t) const;

    bool operator==(const AppPalette&) const = default;
};

inline constexpr AppPalette kLightPalette{0xFFFFF7E6, 0xFFFFFFFF, 0xFFF5EBDA,
                                          0xFFD9C9A8, 0xFF1A1410, 0xFF5C5446};
inline constexpr AppPalette kDarkPalette{0xFF1E2033, 0xFF2A2D45, 0xFF34385A,
                                         0xFF4A4E70, 0xFFFFF7E6, 0xFFB8B3A4};

inline constexpr AppPalette AppPalette::light = kLightPalette;
inline constexpr AppPalette AppPalette::dark = kDarkPalette;

} // namespace kibu
