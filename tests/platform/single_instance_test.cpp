#include "core/stream.h"
#include "platform/linux/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace kibu {
namespace {

// A first launch with its own event loop, on a thread of its own: a running Kibu that answers.
class RunningKibu {
public:
    explicit RunningKibu(const QString& dir, SingleInstance::RequestHandler requests = {}) {
        context_.moveToThread(&thread_);
        thread_.start();
        inThread([&] {
            instance_ = std::make_unique<SingleInstance>(dir);
            role_ = instance_->claim();
            instance_->setActivationHandler([this] { ++activations; });
            if (requests)
                instance_->setRequestHandler(std::move(requests));
        });
    }
    ~RunningKibu() {
        inThread([&] { instance_.reset(); });
        thread_.quit();
        thread_.wait();
    }
    SingleInstance::Role role() const { return role_; }
    std::atomic<int> activations{0};

    // What start-up does once it is done, or once it has failed.
    void finishStartUp(SingleInstance::RequestHandler requests) {
        inThread([&] { instance_->setRequestHandler(std::move(requests)); });
    }
    void failStartUp(const QByteArray& answer) {
        inThread([&] { instance_->refuseRequests(answer); });
    }

private:
    template <class F> void inThread(F f) {
        QMetaObject::invokeMethod(&context_, f, Qt::BlockingQueuedConnection);
    }
    QThread thread_;
    QObject context_; // lives on the thread; destroyed after it has finished
    std::unique_ptr<SingleInstance> instance_;
    SingleInstance::Role role_ = SingleInstance::Role::failed;
};

TEST(SingleInstanceTest, ASecondLaunchHandsOverToARunningKibuThatAnswers) {
    QTemporaryDir dir;
    RunningKibu first(dir.path());
    ASSERT_EQ(first.role(), SingleInstance::Role::primary);
    SingleInstance second(dir.path());
    EXPECT_EQ(second.claim(), SingleInstance::Role::handedOver) << second.error().toStdString();
    EXPECT_EQ(first.activations, 1);
}

TEST(SingleInstanceTest, StrayConnectionsDoNotStopTheNextHandOver) {
    QTemporaryDir dir;
    RunningKibu first(dir.path());
    ASSERT_EQ(first.role(), SingleInstance::Role::primary);
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("kibu.socket")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // One that says nothing and stays, one that sends an overlong line, one a wrong command.
    const QByteArray sent[] = {"", QByteArray(200, 'x'), "quit\n"};
    std::vector<int> strays;
    for (const QByteArray& bytes : sent) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL), bytes.size());
        strays.push_back(fd);
    }
    SingleInstance second(dir.path());
    EXPECT_EQ(second.claim(), SingleInstance::Role::handedOver) << second.error().toStdString();
    EXPECT_EQ(first.activations, 1);
    for (int fd : strays)
        ::close(fd);
}

TEST(SingleInstanceTest, ARunningKibuThatDoesNotAnswerIsReportedNotHandedOver) {
    QTemporaryDir dir;
    // This thread holds the first instance and does not run its event loop while the second
    // launch waits: a stopped or hung Kibu, whose socket still takes connections.
    SingleInstance first(dir.path());
    ASSERT_EQ(first.claim(), SingleInstance::Role::primary);

    SingleInstance second(dir.path());
    EXPECT_EQ(second.claim(), SingleInstance::Role::failed);
    EXPECT_TRUE(second.error().contains(QStringLiteral("does not answer")))
        << second.error().toStdString();
    EXPECT_TRUE(second.error().contains(QString::number(QCoreApplication::applicationPid())))
        << second.error().toStdString();
}

// Answers "ok <line>"; "follow" is answered three times and kept open.
class EchoRequests {
public:
    SingleInstance::RequestHandler handler() {
        return [this](QByteArrayView line, std::function<bool(const QByteArray&)> send) {
            ++requests;
            const QByteArray answer = "ok " + line.toByteArray() + "\n";
            if (line != "follow") {
                send(answer);
                return Subscription();
            }
            for (int i = 0; i < 3; ++i)
                send(answer);
            return feed_.listen([](int) {});
        };
    }
    std::atomic<int> requests{0};

private:
    Stream<int> feed_;
};

struct Reply {
    SingleInstance::Reply reply;
    std::vector<QByteArray> lines;
};

Reply ask(const QString& dir, const QByteArray& line, bool follow = false, std::size_t upTo = 1) {
    Reply r;
    r.reply = SingleInstance::request(dir, line, follow, [&](const QByteArray& answer) {
        r.lines.push_back(answer);
        return r.lines.size() < upTo;
    });
    return r;
}

int connectTo(const QString& dir) {
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/kibu.socket"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

TEST(SingleInstanceRequests, withNoKibuRunningTheRequestSaysSoAndStartsNothing) {
    QTemporaryDir dir;
    const Reply r = ask(dir.path(), "status\n");
    EXPECT_EQ(r.reply, SingleInstance::Reply::notRunning);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("kibu.lock"))));
}

TEST(SingleInstanceRequests, aRequestIsAnsweredAndAFollowerKeepsGettingLines) {
    QTemporaryDir dir;
    EchoRequests echo;
    RunningKibu kibu(dir.path(), echo.handler());
    ASSERT_EQ(kibu.role(), SingleInstance::Role::primary);
    const Reply one = ask(dir.path(), "status\n", false, 5);
    EXPECT_EQ(one.reply, SingleInstance::Reply::answered);
    EXPECT_EQ(one.lines, std::vector<QByteArray>{"ok status"});
    const Reply follower = ask(dir.path(), "follow\n", true, 3);
    EXPECT_EQ(follower.lines.size(), 3u);
    // The show line of a plain second launch is not a request.
    EXPECT_EQ(echo.requests, 2);
}

TEST(SingleInstanceRequests, badRequestsNeverReachTheHandlerNorStopTheNext) {
    QTemporaryDir dir;
    EchoRequests echo;
    RunningKibu kibu(dir.path(), echo.handler());
    ASSERT_EQ(kibu.role(), SingleInstance::Role::primary);
    // Oversized with and without its newline, and one half sent that stays connected.
    const QByteArray oversized = QByteArray(2000, '{') + "\n";
    EXPECT_EQ(ask(dir.path(), oversized).reply, SingleInstance::Reply::noAnswer);
    const int unending = connectTo(dir.path());
    const QByteArray flood(4096, 'x');
    ::send(unending, flood.constData(), size_t(flood.size()), MSG_NOSIGNAL);
    const int halfSent = connectTo(dir.path());
    ::send(halfSent, "{\"v\":1,", 7, MSG_NOSIGNAL);
    EXPECT_EQ(ask(dir.path(), "status\n").lines, std::vector<QByteArray>{"ok status"});
    EXPECT_EQ(echo.requests, 1);
    ::close(unending);
    ::close(halfSent);
}

TEST(SingleInstanceRequests, moreConnectionsThanAreServedAtOnceWaitTheirTurn) {
    QTemporaryDir dir;
    EchoRequests echo;
    RunningKibu kibu(dir.path(), echo.handler());
    ASSERT_EQ(kibu.role(), SingleInstance::Role::primary);
    std::vector<int> silent;
    for (int i = 0; i < 20; ++i)
        silent.push_back(connectTo(dir.path()));
    // Those left waiting must not keep the running Kibu busy: while this thread sleeps, the
    // process uses next to no processor time (a listener reporting them over and over used it
    // all).
    const std::clock_t before = std::clock();
    QThread::msleep(500);
    const double busy = double(std::clock() - before) / CLOCKS_PER_SEC;
    EXPECT_LT(busy, 0.25) << "seconds of processor time while waiting";
    for (int fd : silent)
        ::close(fd);
    EXPECT_EQ(ask(dir.path(), "status\n").lines, std::vector<QByteArray>{"ok status"});
}

// Requests sent while Kibu is still starting (no handler yet): each waits, then gets the
// answer start-up gives it, in the order they came; a client that hung up is not answered.
TEST(SingleInstanceRequests, requestsDuringStartUpWaitForItsEnd) {
    struct Case {
        const char* name;
        bool fails;
        std::vector<QByteArray> expected; // the answers of "one" then "two"
    };
    const Case cases[] = {
        {"start-up done", false, {"ok one", "ok two"}},
        {"start-up failed", true, {"could not start", "could not start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        RunningKibu kibu(dir.path());
        ASSERT_EQ(kibu.role(), SingleInstance::Role::primary);
        // Start-up takes longer than a Kibu that is up may take to answer.
        auto one = std::async(std::launch::async, [&] { return ask(dir.path(), "one\n"); });
        QThread::msleep(200);
        auto two = std::async(std::launch::async, [&] { return ask(dir.path(), "two\n"); });
        const int gone = connectTo(dir.path());
        ::send(gone, "gone\n", 5, MSG_NOSIGNAL);
        QThread::msleep(200);
        ::close(gone);
        ASSERT_EQ(one.wait_for(std::chrono::milliseconds(3500)), std::future_status::timeout)
            << "answered before start-up ended";
        EchoRequests echo;
        if (c.fails)
            kibu.failStartUp("could not start\n");
        else
            kibu.finishStartUp(echo.handler());
        const Reply first = one.get();
        const Reply second = two.get();
        EXPECT_EQ(first.reply, SingleInstance::Reply::answered);
        EXPECT_EQ(second.reply, SingleInstance::Reply::answered);
        ASSERT_EQ(first.lines.size(), 1u);
        ASSERT_EQ(second.lines.size(), 1u);
        EXPECT_EQ((std::vector<QByteArray>{first.lines[0], second.lines[0]}), c.expected);
        EXPECT_EQ(echo.requests, c.fails ? 0 : 2);
        // Once start-up has ended, a new request is answered as usual.
        const QByteArray later = c.fails ? "could not start" : "ok three";
        EXPECT_EQ(ask(dir.path(), "three\n").lines, std::vector<QByteArray>{later});
    }
}

// A start-up that fails before the event loop ran has not read the requests yet: they are
// answered all the same and do not find the socket closed.
TEST(SingleInstanceRequests, aStartUpThatFailsAtOnceAnswersRequestsNotYetRead) {
    QTemporaryDir dir;
    // This thread holds Kibu and runs no event loop until it refuses.
    SingleInstance kibu(dir.path());
    ASSERT_EQ(kibu.claim(), SingleInstance::Role::primary);
    const int fd = connectTo(dir.path());
    ASSERT_EQ(::send(fd, "status\n", 7, MSG_NOSIGNAL), 7);
    kibu.refuseRequests("could not start\n");
    char buffer[64] = {};
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    EXPECT_EQ(QByteArray(buffer, std::max<ssize_t>(got, 0)), QByteArray("could not start\n"));
    ::close(fd);
}

} // namespace
} // namespace kibu
