#include "platform/linux/single_instance.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace kibu {
namespace {

const QByteArray kShowCommand = "show\n";
// The running Kibu's answer once it has shown itself.
const QByteArray kShownAnswer = "shown\n";
// The longest line a launch or a request may send; a longer one is dropped unanswered.
constexpr qsizetype kMaxLine = 1024;
// The longest answer line read back; a status is a few hundred bytes.
constexpr qsizetype kMaxAnswer = 64 * 1024;
// A request not complete by then is dropped, so a half-sent one holds nothing for long.
constexpr int kRequestTimeoutMs = 5000;
// Connections served at once; more wait in the backlog until one ends.
constexpr std::size_t kMaxConnections = 16;
// A Kibu that takes longer than this to answer is stopped or hung.
constexpr int kAnswerTimeoutMs = 3000;
// Said at once to a request that comes while Kibu is still starting; its answer follows once
// start-up is done. Not an answer line (those are JSON objects), so the client can tell it apart.
const QByteArray kStartingLine = "starting\n";
// How long a client told that Kibu is starting waits for the answer: start-up reads the whole
// history, which takes far less even for years of it; a start-up stuck beyond that is hung.
constexpr int kStartingTimeoutMs = 30000;
// A first launch may hold the lock a moment before it listens.
constexpr int kHandOverAttempts = 10;

// The socket's address, or false when the path does not fit one.
bool toAddress(const QString& path, sockaddr_un& address) {
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Waits up to `timeoutMs` for `events` on `fd`; false on a timeout or an error.
bool waitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int left = std::max(0, int(timeoutMs - waited.elapsed()));
        const int ready = ::poll(&entry, 1, left);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

struct SingleInstance::Connection {
    int fd = -1;
    QByteArray line;
    bool answered = false;
    // A request read while no handler was set, kept until there is one.
    std::optional<QByteArray> waiting;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> deadline;
    // A follower's feed; cancelled when the connection goes.
    Subscription follow;
};

namespace {

// Writes a whole line without waiting; false when the peer is gone or does not read.
bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

SingleInstance::SingleInstance(QString dir, QObject* parent)
    : QObject(parent)
    , dir_(std::move(dir))
    , socketPath_(QDir(dir_).filePath(QStringLiteral("kibu.socket")))
    , lock_(QDir(dir_).filePath(QStringLiteral("kibu.lock"))) {
    lock_.setStaleLockTime(0); // a lock is stale only when its process is gone
}

SingleInstance::~SingleInstance() {
    for (auto& [fd, connection] : connections_) {
        connection->notifier.reset();
        ::close(fd);
    }
    listenerNotifier_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

QString SingleInstance::defaultDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("kibu-") + qEnvironmentVariable("USER"));
    return dir;
}

SingleInstance::Role SingleInstance::claim() {
    if (!QDir().mkpath(dir_)) {
        //: Follows "Kibu could not start: "; %1 is a folder path
        error_ = QCoreApplication::translate("Errors", "cannot create %1").arg(dir_);
        return Role::failed;
    }
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) {
            //: Follows "Kibu could not start: "; %1 is a folder path
            error_ = QCoreApplication::translate("Errors", "cannot write the lock file in %1")
                         .arg(dir_);
            return Role::failed;
        }
        if (handOver())
            return Role::handedOver;
        qint64 pid = 0;
        QString host, app;
        const bool known = lock_.getLockInfo(&pid, &host, &app);
        //: Follows "Kibu could not start: "; %1 is a process id
        error_ = known ? QCoreApplication::translate(
                             "Errors", "Kibu is already running (process %1) but does not answer; "
                                       "end that process and start Kibu again")
                             .arg(pid)
                       //: Follows "Kibu could not start: "
                       : QCoreApplication::translate("Errors",
                                                     "Kibu is already running but does not answer");
        return Role::failed;
    }
    return listen() ? Role::primary : Role::failed;
}

bool SingleInstance::listen() {
    sockaddr_un address;
    if (!toAddress(socketPath_, address)) {
        //: Follows "Kibu could not start: "; %1 is the path of a socket file
        error_ = QCoreApplication::translate("Errors", "cannot listen on %1: the path is too long")
                     .arg(socketPath_);
        return false;
    }
    const QByteArray path = QFile::encodeName(socketPath_);
    ::unlink(path.constData()); // left by a Kibu that died; the lock says none is running
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool listening =
        listener_ >= 0 &&
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        // Only this user may connect (accept() checks the peer as well).
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(listener_, 8) == 0;
    if (!listening) {
        //: Follows "Kibu could not start: "; %1 is the path of a socket file, %2 the system's
        //: reason
        error_ = QCoreApplication::translate("Errors", "cannot listen on %1: %2")
                     .arg(socketPath_, systemError());
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return false;
    }
    listenerNotifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(listenerNotifier_.get(), &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

bool SingleInstance::handOver() {
    sockaddr_un address;
    if (!toAddress(socketPath_, address))
        return false;
    for (int attempt = 0; attempt < kHandOverAttempts; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        // Refused while no Kibu listens yet, or put off (EAGAIN) while its backlog is full: the
        // next attempt comes after a pause.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            // A stopped process still takes the connection and the bytes (the system does that
            // for it): only its answer tells that it is alive.
            QByteArray answer;
            bool sent = ::send(fd, kShowCommand.constData(), size_t(kShowCommand.size()),
                               MSG_NOSIGNAL) == kShowCommand.size();
            QElapsedTimer waited;
            waited.start();
            while (sent && !answer.contains('\n') && answer.size() < kMaxLine &&
                   waitFor(fd, POLLIN, int(kAnswerTimeoutMs - waited.elapsed()))) {
                char buffer[kMaxLine];
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
                if (got > 0)
                    answer.append(buffer, got);
                else if (got == 0 || (errno != EINTR && errno != EAGAIN))
                    break;
            }
            ::close(fd);
            return answer == kShownAnswer;
        }
        ::close(fd);
        QThread::msleep(200);
    }
    return false;
}

void SingleInstance::accept() {
    while (connections_.size() < kMaxConnections) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return; // nothing more waiting (EAGAIN), or a connection that went away meanwhile
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(connection->notifier.get(), &QSocketNotifier::activated, this,
                [this, fd] { read(fd); });
        connection->deadline = std::make_unique<QTimer>();
        connection->deadline->setSingleShot(true);
        connect(connection->deadline.get(), &QTimer::timeout, this, [this, fd] { drop(fd); });
        connection->deadline->start(kRequestTimeoutMs);
        connections_.emplace(fd, std::move(connection));
    }
    // At the limit the rest wait in the backlog; the listener, which would otherwise report
    // them again and again, rests until a connection ends.
    listenerNotifier_->setEnabled(false);
}

void SingleInstance::read(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end())
        return;
    Connection& connection = *found->second;
    char buffer[kMaxLine];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0)
        return drop(fd);
    // A follower has nothing more to say; it is heard only when it hangs up.
    if (connection.answered)
        return;
    connection.line.append(buffer, got);
    const qsizetype end = connection.line.indexOf('\n');
    if (end < 0) {
        if (connection.line.size() > kMaxLine)
            drop(fd);
        return;
    }
    if (end > kMaxLine)
        return drop(fd);
    const QByteArray line = connection.line.left(end + 1);
    connection.line.clear();
    if (line == kShowCommand) {
        logLine("SingleInstance", QStringLiteral("another launch asked to show the window"));
        if (onActivate_)
            onActivate_();
        ::send(fd, kShownAnswer.constData(), size_t(kShownAnswer.size()), MSG_NOSIGNAL);
        return drop(fd);
    }
    serve(fd, line.chopped(1));
}

void SingleInstance::setRequestHandler(RequestHandler handler) {
    onRequest_ = std::move(handler);
    serveWaiting();
}

void SingleInstance::refuseRequests(const QByteArray& answer) {
    onRequest_ = [answer](QByteArrayView, const std::function<bool(const QByteArray&)>& send) {
        send(answer);
        return Subscription();
    };
    serveWaiting();
    // The event loop may never run again: the clients that have connected and sent their line
    // meanwhile are answered now as well, and not left to find the socket closed.
    if (listener_ < 0)
        return;
    accept();
    std::vector<int> unread;
    for (const auto& [fd, connection] : connections_)
        if (!connection->answered)
            unread.push_back(fd);
    for (int fd : unread)
        read(fd);
}

void SingleInstance::serveWaiting() {
    if (!onRequest_)
        return;
    for (int fd : std::exchange(waiting_, {})) {
        const auto found = connections_.find(fd);
        if (found == connections_.end() || !found->second->waiting)
            continue;
        const QByteArray line = *std::exchange(found->second->waiting, std::nullopt);
        serve(fd, line);
    }
}

void SingleInstance::serve(int fd, const QByteArray& line) {
    const auto found = connections_.find(fd);
    Connection& connection = *found->second;
    connection.answered = true;
    connection.deadline.reset();
    if (!onRequest_) {
        // Kibu is still starting: the request waits for the handler, and the client, told so,
        // waits longer than for a Kibu that is up. A client that hangs up meanwhile is dropped.
        if (!sendAll(fd, kStartingLine))
            return drop(fd);
        logLine("SingleInstance", QStringLiteral("a command came during start-up, it waits"));
        connection.waiting = line;
        waiting_.push_back(fd);
        return;
    }
    Subscription follow =
        onRequest_(line, [fd](const QByteArray& answer) { return sendAll(fd, answer); });
    // The handler may have quit Kibu meanwhile; the connection is looked up again.
    const auto still = connections_.find(fd);
    if (still == connections_.end())
        return;
    if (!follow.isActive())
        return drop(fd);
    still->second->follow = std::move(follow);
}

void SingleInstance::drop(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end())
        return;
    if (listenerNotifier_)
        listenerNotifier_->setEnabled(true);
    // Called from the notifier's own signal: it goes once that signal has returned.
    found->second->follow.cancel();
    found->second->deadline.reset();
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), fd), waiting_.end());
    QSocketNotifier* notifier = found->second->notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    connections_.erase(found);
    ::close(fd);
}

SingleInstance::Reply SingleInstance::request(const QString& dir, const QByteArray& line,
                                              bool follow, const AnswerSink& sink) {
    sockaddr_un address;
    if (!toAddress(QDir(dir).filePath(QStringLiteral("kibu.socket")), address))
        return Reply::notRunning;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Reply::notRunning;
    // No socket, or nobody listening on it: no Kibu runs.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return Reply::notRunning;
    }
    if (::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size()) {
        ::close(fd);
        return Reply::noAnswer;
    }
    Reply reply = Reply::noAnswer;
    QByteArray pending;
    QElapsedTimer waited;
    waited.start();
    qint64 answerDueMs = kAnswerTimeoutMs;
    for (;;) {
        // The first answer comes at once from a Kibu that is alive (or one that is starting
        // says so at once); a follower then waits as long as it takes, asleep in poll until a
        // line comes.
        if (reply != Reply::answered &&
            !waitFor(fd, POLLIN, int(std::max<qint64>(0, answerDueMs - waited.elapsed()))))
            break;
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        pending.append(buffer, got);
        bool more = true;
        for (qsizetype end = pending.indexOf('\n'); end >= 0 && more; end = pending.indexOf('\n')) {
            const QByteArray answer = pending.left(end);
            pending.remove(0, end + 1);
            if (reply != Reply::answered && answer == kStartingLine.chopped(1)) {
                answerDueMs = waited.elapsed() + kStartingTimeoutMs;
                continue;
            }
            reply = Reply::answered;
            more = sink(answer) && follow;
        }
        if (!more || pending.size() > kMaxAnswer)
            break;
    }
    ::close(fd);
    return reply;
}

} // namespace kibu
