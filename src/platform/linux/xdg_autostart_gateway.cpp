#include "platform/linux/xdg_autostart_gateway.h"

#include "platform/linux/desktop_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace kibu {
namespace {

QString configHome() {
    // The XDG rule: $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    const QString fromEnv = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!fromEnv.isEmpty() && QDir::isAbsolutePath(fromEnv))
        return fromEnv;
    return QDir::homePath() + QStringLiteral("/.config");
}

std::runtime_error failure(const QString& what) { return std::runtime_error(what.toStdString()); }

} // namespace

XdgAutostartGateway::XdgAutostartGateway(QString appName, QString executablePath, QString entryId)
    : appName_(std::move(appName))
    , executablePath_(std::move(executablePath))
    , entryId_(std::move(entryId)) {}

QString XdgAutostartGateway::entryPath() const {
    return configHome() + QStringLiteral("/autostart/") + entryId_ + QStringLiteral(".desktop");
}

QString XdgAutostartGateway::entryText() const {
    using namespace desktop_entry;
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapeValue(appName_), escapeValue(quoteExecArgument(executablePath_)));
}

QCoro::Task<bool> XdgAutostartGateway::isEnabled() {
    QFile file(entryPath());
    if (!file.exists())
        co_return false;
    if (!file.open(QIODevice::ReadOnly))
        //: Launch at login could not be read; %1 is a file path, %2 the reason
        throw failure(QCoreApplication::translate("Errors", "cannot read %1: %2")
                          .arg(file.fileName(), file.errorString()));
    const QString text = QString::fromUtf8(file.readAll());
    using desktop_entry::readKey;
    if (readKey(text, QStringLiteral("Hidden")).value_or(QString()) == QLatin1String("true"))
        co_return false;
    if (readKey(text, QStringLiteral("X-GNOME-Autostart-enabled")).value_or(QString()) ==
        QLatin1String("false"))
        co_return false;
    const auto exec = readKey(text, QStringLiteral("Exec"));
    if (!exec)
        co_return false;
    const auto arguments = desktop_entry::splitExec(*exec);
    // An entry left behind by a copy of the program elsewhere does not start this one.
    co_return arguments && !arguments->isEmpty() && arguments->first() == executablePath_;
}

QCoro::Task<void> XdgAutostartGateway::setEnabled(bool on) {
    const QString path = entryPath();
    if (!on) {
        if (QFile::exists(path) && !QFile::remove(path))
            //: Launch at login could not be turned off; %1 is a file path
            throw failure(QCoreApplication::translate("Errors", "cannot remove %1").arg(path));
        co_return;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        //: %1 is a folder path
        throw failure(QCoreApplication::translate("Errors", "cannot create %1")
                          .arg(QFileInfo(path).absolutePath()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        //: Launch at login could not be turned on; %1 is a file path, %2 the reason
        throw failure(QCoreApplication::translate("Errors", "cannot write %1: %2")
                          .arg(path, file.errorString()));
    file.write(entryText().toUtf8());
    if (!file.commit())
        throw failure(QCoreApplication::translate("Errors", "cannot write %1: %2")
                          .arg(path, file.errorString()));
    co_return;
}

} // namespace kibu
