#pragma once

#include "platform/launch_at_login_gateway.h"

#include <QString>

namespace kibu {

// Launch at login through an XDG autostart entry ($XDG_CONFIG_HOME/autostart/<id>.desktop)
// that runs the given executable.
class XdgAutostartGateway final : public LaunchAtLoginGateway {
public:
    XdgAutostartGateway(QString appName, QString executablePath,
                        QString entryId = QStringLiteral("kibu"));

    // True when the entry exists, is not hidden or switched off, and runs this executable.
    QCoro::Task<bool> isEnabled() override;
    // Writes the entry (atomically) or removes it. Throws std::runtime_error on failure.
    QCoro::Task<void> setEnabled(bool on) override;

    // The file the entry lives in, from the current environment.
    QString entryPath() const;
    // The whole text of the entry.
    QString entryText() const;

private:
    QString appName_;
    QString executablePath_;
    QString entryId_;
};

} // namespace kibu
