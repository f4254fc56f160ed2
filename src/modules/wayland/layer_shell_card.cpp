#include "modules/wayland/layer_shell_card.h"

#include "core/log.h"
#include "platform/window_manager.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QtWaylandClient/QWaylandClientExtensionTemplate>
#include <qpa/qplatformnativeinterface.h>

// The protocol's C header names an argument "namespace".
#define namespace name_space
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

namespace kibu {
namespace {

// The compositor's layer-shell global, bound on Qt's connection: its events are dispatched on
// the UI thread with Qt's own.
class LayerShellGlobal final : public QWaylandClientExtensionTemplate<LayerShellGlobal> {
public:
    LayerShellGlobal()
        : QWaylandClientExtensionTemplate(3) {
        initialize();
    }

    static const wl_interface* interface() { return &zwlr_layer_shell_v1_interface; }
    void init(wl_registry* registry, int id, int version) {
        shell = static_cast<zwlr_layer_shell_v1*>(wl_registry_bind(
            registry, static_cast<uint32_t>(id), interface(), static_cast<uint32_t>(version)));
    }

    zwlr_layer_shell_v1* shell = nullptr;
};

// One per process, kept for its lifetime: its proxy belongs to Qt's connection, which Qt tears
// down on its own at exit.
LayerShellGlobal* layerShell() {
    static LayerShellGlobal* global = [] {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            return static_cast<LayerShellGlobal*>(nullptr);
        return new LayerShellGlobal;
    }();
    return global && global->isActive() && global->shell ? global : nullptr;
}

const zwlr_layer_surface_v1_listener kListener = {
    &LayerShellCard::onConfigure,
    &LayerShellCard::onClosed,
};

} // namespace

bool LayerShellCard::available() {
    return qEnvironmentVariableIsSet(kLayerShellSwitch) && layerShell() != nullptr;
}

LayerShellCard::LayerShellCard(QWidget& window)
    : window_(&window) {
    window.installEventFilter(this);
}

LayerShellCard::~LayerShellCard() {
    release();
    if (window_)
        window_->removeEventFilter(this);
}

bool LayerShellCard::show() {
    LayerShellGlobal* global = layerShell();
    if (!global || !window_ || window_->isVisible())
        return false;
    window_->winId(); // the platform window, so that its drawing can be held back
    QWindow* handle = window_->windowHandle();
    if (!handle)
        return false;
    if (handle_ != handle) {
        if (handle_)
            handle_->removeEventFilter(this);
        handle_ = handle;
        handle->installEventFilter(this);
    }
    configured_ = false;
    // Qt creates the surface on show and only draws it on a later expose, which the filter
    // holds back until the compositor has configured the layer surface.
    window_->show();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", handle));
    if (!surface) {
        configured_ = true;
        logLine("LayerShellCard", QStringLiteral("no Wayland surface for the card"));
        return false;
    }
    wl_output* output = nullptr;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        output = static_cast<wl_output*>(native->nativeResourceForScreen("output", primary));
    // Overlay: the card warns of a break that is about to cover every screen, full-screen
    // windows included.
    surface_ = zwlr_layer_shell_v1_get_layer_surface(
        global->shell, surface, output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "kibu-card");
    zwlr_layer_surface_v1_add_listener(surface_, &kListener, this);
    zwlr_layer_surface_v1_set_anchor(surface_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                   ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_margin(surface_, WindowManager::kCornerMargin,
                                     WindowManager::kCornerMargin, 0, 0);
    zwlr_layer_surface_v1_set_size(surface_, static_cast<uint32_t>(window_->width()),
                                   static_cast<uint32_t>(window_->height()));
    // Zero: kept clear of panels, and nothing else is moved for it.
    zwlr_layer_surface_v1_set_exclusive_zone(surface_, 0);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        surface_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    wl_surface_commit(surface);
    return true;
}

void LayerShellCard::release() {
    if (surface_) {
        zwlr_layer_surface_v1_destroy(surface_);
        surface_ = nullptr;
    }
    configured_ = false;
}

void LayerShellCard::onConfigure(void* data, zwlr_layer_surface_v1* surface, uint32_t serial,
                                 uint32_t /*width*/, uint32_t /*height*/) {
    auto* self = static_cast<LayerShellCard*>(data);
    zwlr_layer_surface_v1_ack_configure(surface, serial);
    if (self->configured_ || !self->handle_)
        return;
    self->configured_ = true;
    // The expose held back while the surface had no place: draw the first frame now.
    QExposeEvent expose(QRegion(QRect(QPoint(), self->handle_->size())));
    QCoreApplication::sendEvent(self->handle_, &expose);
    if (self->window_)
        self->window_->update();
}

void LayerShellCard::onClosed(void* data, zwlr_layer_surface_v1* /*surface*/) {
    // The output went away: the card goes with it.
    auto* self = static_cast<LayerShellCard*>(data);
    QTimer::singleShot(0, self, [self] {
        self->release();
        if (self->window_)
            self->window_->hide();
    });
}

bool LayerShellCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == handle_ && surface_ && !configured_ &&
        (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest))
        return true; // a buffer before the first configure is a protocol error
    if (watched == window_ && surface_) {
        if (event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            zwlr_layer_surface_v1_set_margin(surface_, WindowManager::kCornerMargin,
                                             WindowManager::kCornerMargin, 0, 0);
            zwlr_layer_surface_v1_set_size(surface_, static_cast<uint32_t>(size.width()),
                                           static_cast<uint32_t>(size.height()));
        } else if (event->type() == QEvent::Hide) {
            release();
        }
    }
    return false;
}

} // namespace kibu
