/*
 * Asks the X screen saver extension for the idle time over a display connection that open sets up
 * completely or not at all, so that a query can use the display and the info block unchecked.
 */
#include "platform/linux/x11_idle_reader.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace kibu {

struct X11IdleReader::Connection {
    Display* display = nullptr;
    XScreenSaverInfo* info = nullptr;
    // Also cleans up after an open that stopped halfway, when either pointer may still be null.
    ~Connection() {
        if (info)
            XFree(info);
        if (display)
            XCloseDisplay(display);
    }
};

std::unique_ptr<X11IdleReader> X11IdleReader::open(const char* displayName) {
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(displayName);
    if (!connection->display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(connection->display, &eventBase, &errorBase))
        return nullptr;
    connection->info = XScreenSaverAllocInfo();
    if (!connection->info)
        return nullptr;
    return std::unique_ptr<X11IdleReader>(new X11IdleReader(std::move(connection)));
}

X11IdleReader::X11IdleReader(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

// Defined here because the unique_ptr needs the complete Connection to delete it.
X11IdleReader::~X11IdleReader() = default;

std::optional<unsigned long> X11IdleReader::idleMilliseconds() {
    Display* display = connection_->display;
    // Each query overwrites the same info block, so polling allocates no new one.
    if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), connection_->info))
        return std::nullopt;
    return connection_->info->idle;
}

} // namespace kibu
