#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace kibu {

// Keeps Kibu to one process per user. The first launch takes a lock and listens on a local
// socket in the user's runtime folder; a later launch finds the lock taken, asks the running
// Kibu to show itself and ends.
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
    bool handOver();
    void accept();

    QString dir_;
    QString socketPath_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onActivate_;
    QString error_;
};

} // namespace kibu
