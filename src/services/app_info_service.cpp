#include "services/app_info_service.h"

namespace kibu {

QString AppVersion::label() const {
    QString text = QStringLiteral("Version ") + version;
    if (!buildNumber.isEmpty())
        text += QStringLiteral(" (") + buildNumber + QLatin1Char(')');
    return text;
}

QCoro::Task<AppVersion> AppInfoService::load() const { co_return version_; }

} // namespace kibu
