#pragma once

#include "platform/linux/wayland_support.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

struct zwlr_layer_surface_v1;

namespace kibu {

// Shows a top-level widget as a layer-shell surface (zwlr_layer_shell_v1, offered by wlroots
// compositors and KDE) in the top-right corner of the primary output: above other windows and
// never given the keyboard focus. Qt 6.4 has no layer-shell integration of its own, so Qt is
// told to leave windows flagged Qt::BypassWindowManagerHint without a shell role (its
// QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT switch) and the role is given here, on Qt's own
// connection, before the window draws its first frame.
class LayerShellCard final : public QObject, public LayerCard {
public:
    // Whether Qt runs on Wayland with prepareLayerShellEnvironment() applied and the compositor
    // offers layer-shell.
    static bool available();

    explicit LayerShellCard(QWidget& window);
    ~LayerShellCard() override;

    bool show() override;
    void release() override;
    bool isActive() const override { return surface_ != nullptr; }
    // Whether the compositor has placed the surface (the window may draw).
    bool isConfigured() const { return configured_; }

    // The layer surface's events.
    static void onConfigure(void* data, zwlr_layer_surface_v1* surface, uint32_t serial,
                            uint32_t width, uint32_t height);
    static void onClosed(void* data, zwlr_layer_surface_v1* surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    zwlr_layer_surface_v1* surface_ = nullptr;
    bool configured_ = false;
};

} // namespace kibu
