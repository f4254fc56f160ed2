#pragma once

#include "core/route/app_router.h"

#include <QWidget>
#include <functional>

namespace kibu {

class ServiceLocator;

// Builds the screen of a matched route. One builder per route path, in the UI layer.
using ScreenBuilder = std::function<QWidget*(const RouteMatch& match, ServiceLocator& locator)>;

// The builder for a path, or an empty function when the path has none.
ScreenBuilder screenBuilderFor(const QString& path);

} // namespace kibu
