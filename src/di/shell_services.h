#pragma once

namespace kibu {

class ServiceLocator;

// The window and tray services. They drive the WindowManager and TrayIcon that the platform
// registers before their first lookup.
void registerShellServices(ServiceLocator& sl);

} // namespace kibu
