#pragma once

#include "core/local_date_time.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <qcoro/qcorotask.h>

class QWidget;

namespace kibu {

class BootClock;

// Qt's switch that leaves windows flagged Qt::BypassWindowManagerHint without a shell role, so
// that a card can be given the layer-shell role instead.
inline constexpr char kLayerShellSwitch[] = "QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT";

// Call before the QApplication exists; only Qt's Wayland platform reads it.
void prepareLayerShellEnvironment();

// A card window shown as a layer-shell surface in the top-right corner of the primary output.
class LayerCard {
public:
    virtual ~LayerCard() = default;
    // Shows the hidden window, flagged Qt::BypassWindowManagerHint, as a layer surface.
    // False when that could not be done (the window is then shown as Qt shows it).
    virtual bool show() = 0;
    // Ends the layer surface; call it before the window is hidden.
    virtual void release() = 0;
    virtual bool isActive() const = 0;
};

// The user's idle time from the compositor's idle protocols, on a connection of its own.
class WaylandIdle {
public:
    virtual ~WaylandIdle() = default;
    // Completes once the compositor has listed what it offers: the idle protocol in use, empty
    // when there is none.
    virtual QCoro::Task<QString> protocol() = 0;
    // Takes in what the compositor has already sent, without waiting.
    virtual void refresh() = 0;
    // Time since the last input; zero while the user is active.
    virtual Duration idleTime() const = 0;
};

// What needs the Wayland client libraries: a module of its own (src/modules/wayland), so that
// Kibu on X11 never loads them.
class WaylandSupport {
public:
    virtual ~WaylandSupport() = default;
    // Whether Qt runs on Wayland and the compositor offers layer-shell.
    virtual bool layerShellAvailable() = 0;
    virtual std::unique_ptr<LayerCard> createLayerCard(QWidget& window) = 0;
    // The session's compositor ($WAYLAND_DISPLAY), or none when it cannot be reached.
    virtual std::unique_ptr<WaylandIdle> connectIdle(const BootClock& clock) = 0;
};

// The module's one entry point. Its log lines go through `log`, the program's own log.
using WaylandLog = void (*)(const char* className, const QString& message);
using CreateWaylandSupport = WaylandSupport* (*)(WaylandLog log);
inline constexpr char kCreateWaylandSupport[] = "kibu_create_wayland_support";

// Loads the module from the first of `moduleDirs` that has it; none (said in the log) when it
// is in none of them. The module stays loaded.
WaylandSupport* loadWaylandSupport(const QStringList& moduleDirs);
// The module for the session's compositor, loaded on first use from the usual places; none
// when the module is missing.
WaylandSupport* waylandSupport();
// The module, but only when Qt itself runs on Wayland.
WaylandSupport* qtWaylandSupport();
// Whether cards can be layer surfaces: Qt on Wayland, the module and a compositor with
// layer-shell.
bool layerShellAvailable();

} // namespace kibu
