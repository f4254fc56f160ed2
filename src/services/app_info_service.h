#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace kibu {

// The program's version ("1.2.0") and build number (may be empty).
struct AppVersion {
    QString version;
    QString buildNumber;

    // "Version 1.4.2 (17)", or "Version 1.4.2" without a build number.
    QString label() const;
    bool operator==(const AppVersion&) const = default;
};

// Reads the version the build was made with.
class AppInfoService {
public:
    AppInfoService() = default;
    // Another version, for tests and tools.
    explicit AppInfoService(AppVersion version) : version_(std::move(version)) {}

    QCoro::Task<AppVersion> load() const;

private:
    AppVersion version_{QStringLiteral(KIBU_VERSION), QStringLiteral(KIBU_BUILD_NUMBER)};
};

} // namespace kibu
