#pragma once

#include "di/service_locator.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace kibu {

// Where the stores live; the defaults are the user's config and documents folders.
struct StoragePaths {
    QString preferencesFile;
    QString documentsDir;

    static StoragePaths standard();
};

// Loads the preferences, opens the stores and registers every recipe. Throws when a store
// cannot be opened; nothing is registered then.
QCoro::Task<void> setupServiceLocator(ServiceLocator& locator, StoragePaths paths);

} // namespace kibu
