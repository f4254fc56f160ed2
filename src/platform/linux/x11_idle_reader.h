#pragma once

#include <memory>
#include <optional>

namespace kibu {

// The X server's idle time through the XScreenSaver extension. Holds one connection to the
// display for its whole life, so a poll costs one round trip and no reconnect.
class X11IdleReader {
public:
    // None when the display cannot be opened or lacks the extension. An empty name means $DISPLAY.
    static std::unique_ptr<X11IdleReader> open(const char* displayName = nullptr);
    ~X11IdleReader();
    X11IdleReader(const X11IdleReader&) = delete;
    X11IdleReader& operator=(const X11IdleReader&) = delete;

    // Milliseconds since the last keyboard or mouse input; none when the query fails.
    std::optional<unsigned long> idleMilliseconds();

private:
    struct Connection;
    explicit X11IdleReader(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

} // namespace kibu
