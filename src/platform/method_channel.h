#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace kibu {

// One call to the native host: a method name and its arguments.
struct MethodCall {
    QString method;
    QVariant arguments;
};

// The host answered the call with an error.
class PlatformError : public std::runtime_error {
public:
    PlatformError(const QString& code, const QString& message);
    const QString& code() const { return code_; }
    const QString& message() const { return message_; }

private:
    QString code_;
    QString message_;
};

// Nobody answers this channel, or its handler does not know the method.
class NoHandlerError : public std::runtime_error {
public:
    NoHandlerError(const QString& channel, const QString& method);
};

// A handler answers calls on one channel: it returns the value, throws PlatformError for a
// failure of the facility, or NoHandlerError for a method it does not know.
using MethodHandler = std::function<QCoro::Task<QVariant>(MethodCall call)>;

// The native host's side: handlers registered by channel name. Lives on the UI thread.
class MethodChannelRegistry {
public:
    MethodChannelRegistry();
    ~MethodChannelRegistry();
    MethodChannelRegistry(const MethodChannelRegistry&) = delete;
    MethodChannelRegistry& operator=(const MethodChannelRegistry&) = delete;

    // Replaces any handler of that channel; an empty handler removes it.
    void setHandler(const QString& channel, MethodHandler handler);
    bool hasHandler(const QString& channel) const;

    // Runs the call and completes later from the event loop on the registry's thread, with the
    // handler's value, or by throwing PlatformError or NoHandlerError.
    QCoro::Task<QVariant> invoke(QString channel, MethodCall call);

private:
    std::map<QString, MethodHandler> handlers_;
    // Continuations are posted to it so that they run on the UI thread.
    std::unique_ptr<QObject> context_;
};

// The program's side of one named channel.
class MethodChannel {
public:
    MethodChannel(MethodChannelRegistry& registry, QString name)
        : registry_(&registry), name_(std::move(name)) {}

    const QString& name() const { return name_; }
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const {
        return registry_->invoke(name_, MethodCall{std::move(method), std::move(arguments)});
    }

private:
    MethodChannelRegistry* registry_;
    QString name_;
};

} // namespace kibu
