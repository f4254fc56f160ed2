#include "platform/method_channel.h"

#include <QPointer>
#include <QThread>

#include <coroutine>

namespace kibu {
namespace {

// Suspends the coroutine and resumes it from the event loop of `context`'s thread.
struct ResumeFromEventLoop {
    QObject* context;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        QMetaObject::invokeMethod(context, [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

} // namespace

PlatformError::PlatformError(const QString& code, const QString& message)
    : std::runtime_error(
          (message.isEmpty() ? code : code + QStringLiteral(": ") + message).toStdString())
    , code_(code)
    , message_(message) {}

NoHandlerError::NoHandlerError(const QString& channel, const QString& method)
    : std::runtime_error(
          QStringLiteral("no handler for %1 on channel %2").arg(method, channel).toStdString()) {}

MethodChannelRegistry::MethodChannelRegistry() : context_(std::make_unique<QObject>()) {}

MethodChannelRegistry::~MethodChannelRegistry() = default;

void MethodChannelRegistry::setHandler(const QString& channel, MethodHandler handler) {
    if (handler)
        handlers_[channel] = std::move(handler);
    else
        handlers_.erase(channel);
}

bool MethodChannelRegistry::hasHandler(const QString& channel) const {
    return handlers_.count(channel) != 0;
}

QCoro::Task<QVariant> MethodChannelRegistry::invoke(QString channel, MethodCall call) {
    QObject* context = context_.get();
    // A caller never gets its answer within its own step of the event loop.
    co_await ResumeFromEventLoop{context};
    auto it = handlers_.find(channel);
    if (it == handlers_.end())
        throw NoHandlerError(channel, call.method);
    // Copied: the handler may be replaced while this call is pending.
    MethodHandler handler = it->second;
    QVariant value = co_await handler(std::move(call));
    // A handler that finished on a worker thread hands its value back to the UI thread.
    if (QThread::currentThread() != context->thread())
        co_await ResumeFromEventLoop{context};
    co_return value;
}

} // namespace kibu
