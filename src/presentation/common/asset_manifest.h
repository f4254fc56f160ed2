#pragma once

#include <QStringList>

namespace kibu {

// The paths of every asset embedded in the program ("assets/sprites/idle_2f.png", ...), sorted;
// the Qt resource path of one is ":/" + the path. Read once and kept.
const QStringList& embeddedAssets();

} // namespace kibu
