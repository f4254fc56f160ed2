#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace kibu {

// Lets a screen start a view-model operation without waiting for it, and still hear of its
// failure: the error is written to the debug log as "<className>: <what> failed: <error>" and,
// while `context` lives, handed to `onError` with the error's text.
void runReported(QCoro::Task<void> task, const char* className, QString what,
                 QPointer<QObject> context, std::function<void(const QString& error)> onError);

} // namespace kibu
