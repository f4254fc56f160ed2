#include "services/app_info_service.h"

#include <QCoreApplication>

namespace kibu {

QString AppVersion::label() const {
    //: %1 is the version number (1.4.2)
    if (buildNumber.isEmpty())
        return QCoreApplication::translate("About", "Version %1").arg(version);
    //: %1 is the version number (1.4.2), %2 the build number (17)
    return QCoreApplication::translate("About", "Version %1 (%2)").arg(version, buildNumber);
}

QCoro::Task<AppVersion> AppInfoService::load() const { co_return version_; }

} // namespace kibu
