#pragma once

#include <QString>
#include <QStringView>

namespace kibu {

// The routes other code opens by name; each carries its path.
enum class RouteName { timer, onboarding, settings, stats, stepAway, about };

// The route's path, e.g. "/step-away".
QString routePath(RouteName name);

// The pages shown as the main popover or window and remembered as the page to return to after
// a card: "/", "/step-away", "/settings", "/stats", "/about". Compares the path exactly.
bool isMainPath(QStringView path);

// The pages the user may resize: "/settings" and "/stats".
bool isResizablePath(QStringView path);

} // namespace kibu
