// The Wayland module's entry point: layer-shell cards and the compositor's idle time, loaded by
// the program only under Wayland, so that an X11 session never maps the Wayland libraries.
#include "core/boot_clock.h"
#include "core/log.h"
#include "modules/wayland/layer_shell_card.h"
#include "modules/wayland/wayland_idle_reader.h"
#include "platform/linux/wayland_support.h"

namespace kibu {
namespace {

WaylandLog programLog = nullptr;

class IdleReaderAdapter final : public WaylandIdle {
public:
    explicit IdleReaderAdapter(std::unique_ptr<WaylandIdleReader> reader)
        : reader_(std::move(reader)) {}

    QCoro::Task<QString> protocol() override {
        const WaylandIdleReader::Protocol protocol = co_await reader_->protocol();
        co_return protocol == WaylandIdleReader::Protocol::none ? QString()
                                                                  : WaylandIdleReader::name(protocol);
    }
    void refresh() override { reader_->refresh(); }
    Duration idleTime() const override { return reader_->idleTime(); }

private:
    std::unique_ptr<WaylandIdleReader> reader_;
};

class ModuleSupport final : public WaylandSupport {
public:
    bool layerShellAvailable() override { return LayerShellCard::available(); }
    std::unique_ptr<LayerCard> createLayerCard(QWidget& window) override {
        return std::make_unique<LayerShellCard>(window);
    }
    std::unique_ptr<WaylandIdle> connectIdle(const BootClock& clock) override {
        std::unique_ptr<WaylandIdleReader> reader = WaylandIdleReader::connectToSession(clock);
        if (!reader)
            return nullptr;
        return std::make_unique<IdleReaderAdapter>(std::move(reader));
    }
};

} // namespace

// The module's code logs through here: one log for the process, and the program's sink sees
// these lines too.
void logLine(const char* className, const QString& message) {
    if (programLog)
        programLog(className, message);
}

} // namespace kibu

extern "C" Q_DECL_EXPORT kibu::WaylandSupport* kibu_create_wayland_support(kibu::WaylandLog log) {
    kibu::programLog = log;
    // One per process, as the module stays loaded.
    static kibu::ModuleSupport support;
    return &support;
}
