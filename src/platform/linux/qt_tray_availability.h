#pragma once

#include "platform/tray_availability.h"

namespace kibu {

// Asks Qt, each time, whether the desktop runs a system tray (an XEmbed tray or a
// StatusNotifier host).
class QtTrayAvailability final : public TrayAvailability {
public:
    bool isAvailable() const override;
};

} // namespace kibu
