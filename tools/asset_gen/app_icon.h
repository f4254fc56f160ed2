#pragma once

#include <QImage>
#include <array>

namespace kibu::art {

// The application icon's sizes in the hicolor theme.
inline constexpr std::array<int, 8> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The companion's face at `size` x `size` pixels. Small sizes are drawn at their own
// resolution; large ones are drawn at 24 or 32 art pixels and enlarged by a whole factor, so
// every size stays crisp pixel art.
QImage drawAppIcon(int size);

} // namespace kibu::art
