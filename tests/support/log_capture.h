/*
 * Installs a log sink that appends each line to a list and, when destroyed, puts back the sink it
 * replaced. The sink holds this object's address, so the object must not be copied.
 */
#pragma once

#include "core/log.h"

#include <QStringList>

namespace kibu::test {

// Collects the debug log's lines while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = setLogSink([this](const QString& line) { lines_ << line; });
    }
    ~LogCapture() { setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    QStringList lines_;
    LogSink previous_;
};

} // namespace kibu::test
