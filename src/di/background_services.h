#pragma once

namespace kibu {

class ServiceLocator;

// The recipes of the background services (idle, calls, prompts, chime, launch at login,
// version, links, greeting, water reminders) and of the native host's channel registry. The platform's
// back-ends (LaunchAtLoginGateway, DesktopLinks, the channel handlers) are registered by the
// platform layer.
void registerBackgroundServices(ServiceLocator& locator);

} // namespace kibu
