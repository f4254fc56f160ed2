#include "presentation/common/reported_task.h"

#include "core/log.h"

#include <QCoreApplication>

#include <exception>

namespace kibu {
namespace {

QCoro::Task<void> watch(QCoro::Task<void> task, const char* className, QString what,
                        QPointer<QObject> context,
                        std::function<void(const QString& error)> onError) {
    QString error;
    bool unknown = false;
    try {
        co_await std::move(task);
        co_return;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        unknown = true;
        error = QStringLiteral("unknown error");
    }
    logLine(className, what + QStringLiteral(" failed: ") + error);
    // The log keeps English; the user reads the reason in their language.
    //: the reason shown when an action failed for a cause nobody named
    if (context && onError)
        onError(unknown ? QCoreApplication::translate("Errors", "unknown error") : error);
}

} // namespace

void runReported(QCoro::Task<void> task, const char* className, QString what,
                 QPointer<QObject> context, std::function<void(const QString& error)> onError) {
    // The watcher runs on by itself: QCoro keeps a coroutine whose task is dropped alive to its end.
    watch(std::move(task), className, std::move(what), std::move(context), std::move(onError));
}

} // namespace kibu
