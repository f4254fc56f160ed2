#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace kibu {

// Keeps Kibu to one process per user. The first launch takes a lock and listens on a local
// socket in the user's runtime folder; a later launch finds the lock taken, asks the running
// Kibu to show itself and ends.
//
// The socket is a plain Unix stream socket watched by the event loop: one short line each way
// needs no network module (and the memory that comes with it) in a process that idles all day.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { primary, handedOver, failed };

    // `dir` is a folder only this user can reach (normally the XDG runtime folder).
    explicit SingleInstance(QString dir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the primary instance, or hands over to the one that is running.
    Role claim();
    // Why claim() failed, for the start-up message.
    QString error() const { return error_; }

    // Called when another launch asks the running Kibu to show itself.
    void setActivationHandler(std::function<void()> handler) { onActivate_ = std::move(handler); }

    static QString defaultDir();

private:
    struct Connection;

    bool listen();
    bool handOver();
    void accept();
    void read(int fd);
    void drop(int fd);

    QString dir_;
    QString socketPath_;
    QLockFile lock_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    std::map<int, std::unique_ptr<Connection>> connections_;
    std::function<void()> onActivate_;
    QString error_;
};

} // namespace kibu
