#pragma once

#include <QString>

#include <functional>

namespace kibu {

// The debug log: one line per message, "ClassName: lower-case message", to stderr unless a sink
// is installed (tests capture lines that way).
void logLine(const char* className, const QString& message);
// A line whose text does not start with "ClassName: " (a few fixed texts are worded so).
void logText(const QString& line);

using LogSink = std::function<void(const QString& line)>;
// Installs a sink and returns the previous one; an empty sink means stderr.
LogSink setLogSink(LogSink sink);

// Log-line text of a flag: "true" or "false".
inline QString logBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace kibu
