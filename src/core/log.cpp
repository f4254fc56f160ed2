/*
 * Flattens each message to a single line, then hands it to the installed sink, or writes it to
 * stderr as UTF-8 when the sink is empty.
 */
#include "core/log.h"

#include <cstdio>

namespace kibu {
namespace {

// Built on first use, so a line logged during static initialisation still finds a constructed
// sink.
LogSink& sink() {
    static LogSink current;
    return current;
}

} // namespace

void logLine(const char* className, const QString& message) {
    logText(QString::fromLatin1(className) + QStringLiteral(": ") + message);
}

void logText(const QString& text) {
    QString line = text;
    // One message is one line, whatever the message holds.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (const auto& s = sink()) {
        s(line);
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

} // namespace kibu
