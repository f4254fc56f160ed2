#pragma once

#include <QString>

namespace kibu {

class ServiceLocator;

// Registers a window manager that goes nowhere and a launch-at-login facility that registers
// nothing, which the settings and onboarding routes reach through the registry.
void registerGalleryScreenServices(ServiceLocator& locator);

// Writes settings_<pane>_<palette>.png and onboarding_<step>_<palette>.png into outDir; returns
// how many could not be written.
int renderSettingsScreens(const QString& outDir);

} // namespace kibu
