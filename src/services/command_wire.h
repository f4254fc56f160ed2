#pragma once

#include "core/stream.h"
#include "services/command_service.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <variant>

namespace kibu {

// How a status is written out.
enum class StatusFormat { text, json, waybar };

// One request from another process: a command, and for a status how to write it and whether to
// follow it.
struct WireRequest {
    CommandRequest command;
    StatusFormat format = StatusFormat::text;
    bool follow = false;
    // With follow: a line every this many seconds while counting; 0 for once a minute.
    int everySeconds = 0;
    bool operator==(const WireRequest&) const = default;
};

// The exit codes of the command line.
enum ExitCode : int { exitDone = 0, exitUsage = 2, exitNotRunning = 3, exitRefused = 4 };

// A request is one line of JSON, versioned; anything longer is refused before it is read on.
inline constexpr qsizetype kMaxRequestLine = 1024;
inline constexpr int kWireVersion = 1;

// The request line, newline included.
QByteArray encodeRequest(const WireRequest& request);
// The request a line holds, or why it is not one.
std::variant<WireRequest, QString> decodeRequest(QByteArrayView line);

// One answer: what to print on stdout and on stderr, and the exit code.
struct WireAnswer {
    int exitCode = exitDone;
    QString output;
    QString error;
    bool operator==(const WireAnswer&) const = default;
};
QByteArray encodeAnswer(const WireAnswer& answer);
std::optional<WireAnswer> decodeAnswer(QByteArrayView line);

// The status written out as asked.
QString renderStatus(const KibuStatus& status, StatusFormat format);

// Answers one request line through `send` (one answer line each call; false when the peer can
// no longer take it). A follow request is answered at once and then on every change worth
// telling for as long as the returned subscription lives and `send` succeeds.
Subscription serveRequest(CommandService& commands, QByteArrayView line,
                          std::function<bool(const QByteArray&)> send);

} // namespace kibu
