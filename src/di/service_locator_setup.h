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

// The same in two steps, so that the program can show its tray icon in between: the first loads
// the preferences and registers every recipe with the history's store not yet open (nothing may
// read or write the history until the second step has opened it, which throws when a store
// cannot be opened).
void registerServices(ServiceLocator& locator, StoragePaths paths);
QCoro::Task<void> openHistory(ServiceLocator& locator, StoragePaths paths);

} // namespace kibu
