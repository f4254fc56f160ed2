#include "platform/linux/single_instance.h"

#include "core/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace kibu {
namespace {

const QByteArray kShowCommand = "show\n";
// The running Kibu's answer once it has shown itself.
const QByteArray kShownAnswer = "shown\n";
constexpr int kConnectTimeoutMs = 500;
// A Kibu that takes longer than this to answer is stopped or hung.
constexpr int kAnswerTimeoutMs = 3000;
// A first launch may hold the lock a moment before it listens.
constexpr int kHandOverAttempts = 10;

} // namespace

SingleInstance::SingleInstance(QString dir, QObject* parent)
    : QObject(parent)
    , dir_(std::move(dir))
    , socketPath_(QDir(dir_).filePath(QStringLiteral("kibu.socket")))
    , lock_(QDir(dir_).filePath(QStringLiteral("kibu.lock"))) {
    lock_.setStaleLockTime(0); // a lock is stale only when its process is gone
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("kibu-") + qEnvironmentVariable("USER"));
    return dir;
}

SingleInstance::Role SingleInstance::claim() {
    if (!QDir().mkpath(dir_)) {
        error_ = QStringLiteral("cannot create %1").arg(dir_);
        return Role::failed;
    }
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) {
            error_ = QStringLiteral("cannot write the lock file in %1").arg(dir_);
            return Role::failed;
        }
        if (handOver())
            return Role::handedOver;
        qint64 pid = 0;
        QString host, app;
        const bool known = lock_.getLockInfo(&pid, &host, &app);
        error_ = known ? QStringLiteral("Kibu is already running (process %1) but does not answer; "
                                        "end that process and start Kibu again")
                             .arg(pid)
                       : QStringLiteral("Kibu is already running but does not answer");
        return Role::failed;
    }
    QLocalServer::removeServer(socketPath_); // left by a Kibu that died
    server_ = std::make_unique<QLocalServer>();
    // Only this user may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath_)) {
        error_ = QStringLiteral("cannot listen on %1: %2").arg(socketPath_, server_->errorString());
        return Role::failed;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::accept);
    return Role::primary;
}

bool SingleInstance::handOver() {
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            // A stopped process still takes the connection and the bytes (the system does that
            // for it): only its answer tells that it is alive.
            socket.write(kShowCommand);
            QElapsedTimer waited;
            waited.start();
            while (!socket.canReadLine() && waited.elapsed() < kAnswerTimeoutMs &&
                   socket.state() == QLocalSocket::ConnectedState)
                socket.waitForReadyRead(int(kAnswerTimeoutMs - waited.elapsed()));
            const bool shown = socket.canReadLine() && socket.readLine(64) == kShownAnswer;
            socket.abort();
            return shown;
        }
        QThread::msleep(200);
    }
    return false;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One short command is all a launch sends; anything else is dropped.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(64);
            if (line == kShowCommand) {
                logLine("SingleInstance", QStringLiteral("another launch asked to show the window"));
                if (onActivate_)
                    onActivate_();
                socket->write(kShownAnswer);
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace kibu
