#include "platform/linux/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <cstring>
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
    explicit RunningKibu(const QString& dir) {
        context_.moveToThread(&thread_);
        thread_.start();
        inThread([&] {
            instance_ = std::make_unique<SingleInstance>(dir);
            role_ = instance_->claim();
            instance_->setActivationHandler([this] { ++activations; });
        });
    }
    ~RunningKibu() {
        inThread([&] { instance_.reset(); });
        thread_.quit();
        thread_.wait();
    }
    SingleInstance::Role role() const { return role_; }
    std::atomic<int> activations{0};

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

} // namespace
} // namespace kibu
