#pragma once

#include "core/stream.h"

namespace kibu {

// The desktop's light or dark preference.
enum class ColorScheme { light, dark };

// Follows the desktop's colour scheme while the app runs. current() answers at once (light
// until the desktop has told otherwise); every later change is announced on changes().
class ColorSchemeSource {
public:
    virtual ~ColorSchemeSource() = default;
    virtual ColorScheme current() const = 0;
    virtual Stream<ColorScheme>& changes() = 0;
};

} // namespace kibu
