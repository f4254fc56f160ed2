#pragma once

#include "core/stream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace kibu {

// Keeps Kibu to one process per user. The first launch takes a lock and listens on a local
// socket in the user's runtime folder; a later launch finds the lock taken, asks the running
// Kibu to show itself and ends.
//
// The same socket carries requests from the command line: one JSON line, answered with one line
// (or, for a follower, a line on every change until it hangs up). A request that comes while Kibu
// is still starting is told so at once and waits for the request handler.
//
// The socket is a plain Unix stream socket watched by the event loop: one short line each way
// needs no network module (and the memory that comes with it) in a process that idles all day.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role { primary, handedOver, failed };
    // How a request to the running Kibu went.
    enum class Reply { answered, notRunning, noAnswer };

    // Answers one request line (its newline taken off) through `send`, which is false once the
    // peer can take no more; a live subscription keeps the connection open for a follower.
    using RequestHandler = std::function<Subscription(QByteArrayView line,
                                                      std::function<bool(const QByteArray&)> send)>;
    // Called with each answer line (newline taken off); returning false ends the request.
    using AnswerSink = std::function<bool(const QByteArray&)>;

    // `dir` is a folder only this user can reach (normally the XDG runtime folder).
    explicit SingleInstance(QString dir, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the primary instance, or hands over to the one that is running.
    Role claim();
    // Why claim() failed, for the start-up message.
    QString error() const { return error_; }

    // Called when another launch asks the running Kibu to show itself.
    void setActivationHandler(std::function<void()> handler) { onActivate_ = std::move(handler); }
    // Called for each request from the command line; the requests that came before it (while
    // Kibu was starting) are handed to it now, in the order they came.
    void setRequestHandler(RequestHandler handler);
    // For a start-up that failed: every request waiting, waiting to be read or still to come is
    // answered with `answer` (one line, its newline included).
    void refuseRequests(const QByteArray& answer);

    // Sends `line` to the Kibu running for `dir` and hands each answer line to `sink`; waits for
    // more lines only while `follow` is set. It never starts Kibu.
    static Reply request(const QString& dir, const QByteArray& line, bool follow,
                         const AnswerSink& sink);

    static QString defaultDir();

private:
    struct Connection;

    bool listen();
    bool handOver();
    void accept();
    void read(int fd);
    void drop(int fd);
    void serve(int fd, const QByteArray& line);
    void serveWaiting();

    QString dir_;
    QString socketPath_;
    QLockFile lock_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    std::map<int, std::unique_ptr<Connection>> connections_;
    // Connections whose request waits for the handler, in the order the requests came.
    std::vector<int> waiting_;
    std::function<void()> onActivate_;
    RequestHandler onRequest_;
    QString error_;
};

} // namespace kibu
