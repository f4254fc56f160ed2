#include "platform/linux/wayland_support.h"

#include "core/log.h"
#include "platform/linux/chime_player.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>

namespace kibu {

void prepareLayerShellEnvironment() {
    // Only windows with that flag are left without a role, and Kibu sets it on cards alone.
    if (qEnvironmentVariableIsEmpty(kLayerShellSwitch))
        qputenv(kLayerShellSwitch, "1");
}

WaylandSupport* loadWaylandSupport(const QStringList& moduleDirs) {
    QStringList errors;
    for (const QString& dir : moduleDirs) {
        // Never unloaded: Qt's connection holds proxies the module made.
        QLibrary module(QDir(dir).filePath(QStringLiteral("kibu_wayland")));
        auto create = reinterpret_cast<CreateWaylandSupport>(module.resolve(kCreateWaylandSupport));
        if (create)
            return create(&logLine);
        errors << module.errorString();
    }
    logLine("WaylandSupport", QStringLiteral("no layer-shell cards and no idle time from the "
                                             "compositor: the Wayland module could not be loaded (%1)")
                                  .arg(errors.join(QStringLiteral("; "))));
    return nullptr;
}

WaylandSupport* waylandSupport() {
    // Kept for the process's lifetime, as the module is.
    static WaylandSupport* const support = loadWaylandSupport(ChimePlayer::defaultModuleDirs());
    return support;
}

WaylandSupport* qtWaylandSupport() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return waylandSupport();
}

bool layerShellAvailable() {
    WaylandSupport* support = qtWaylandSupport();
    return support && support->layerShellAvailable();
}

} // namespace kibu
