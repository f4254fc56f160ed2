/*
 * Runs MutterIdleReader against a fake idle monitor over a direct D-Bus connection inside one
 * process, so neither a bus daemon nor GNOME is needed. The fixture opens a server, connects a
 * client to it and exports the monitor on the server's end; the test then steers the monitor's
 * fields and looks at what the reader returns or throws.
 */
#include "core/await_sync.h"
#include "platform/linux/mutter_idle_reader.h"
#include "platform/method_channel.h"

#include <QDBusConnection>
#include <QDir>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusServer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kibu {
namespace {

// Stands in for GNOME's compositor on a private peer-to-peer connection.
class FakeIdleMonitor : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    quint64 idleMs = 0;
    QString failWith;

public Q_SLOTS:
    quint64 GetIdletime() {
        // Once an error reply has been sent, Qt D-Bus ignores the slot's return value, so the
        // caller sees only the error.
        if (!failWith.isEmpty())
            sendErrorReply(failWith, QStringLiteral("monitor is sulking"));
        return idleMs;
    }
};

class MutterIdleReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With tmpdir the socket's name is picked when the server starts, so the client has to
        // take the address from the server.
        server = std::make_unique<QDBusServer>(QStringLiteral("unix:tmpdir=") + QDir::tempPath());
        ASSERT_TRUE(server->isConnected()) << server->lastError().message().toStdString();
        QObject::connect(server.get(), &QDBusServer::newConnection, [this](const QDBusConnection& c) {
            serverSide = c;
            if (exportMonitor)
                serverSide->registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                           &monitor, QDBusConnection::ExportAllSlots);
        });
        client.emplace(QDBusConnection::connectToPeer(server->address(), QStringLiteral("mutter-test")));
        // The server side learns of the peer from the event loop.
        QEventLoop loop;
        // Connected after the lambda above, so serverSide is set and the monitor exported before
        // the loop is told to quit.
        QObject::connect(server.get(), &QDBusServer::newConnection, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a broken set-up fails, not hangs
        if (!serverSide)
            loop.exec();
        ASSERT_TRUE(client->isConnected());
        ASSERT_TRUE(serverSide.has_value());
    }
    // Qt keeps a named connection open until it is closed by name; dropping client alone would not
    // end it.
    void TearDown() override { QDBusConnection::disconnectFromPeer(QStringLiteral("mutter-test")); }

    bool exportMonitor = true;
    FakeIdleMonitor monitor;
    std::unique_ptr<QDBusServer> server;
    std::optional<QDBusConnection> serverSide;
    std::optional<QDBusConnection> client;
};

TEST_F(MutterIdleReaderTest, ReadsTheIdleTimeAndMapsFailures) {
    MutterIdleReader reader(*client);
    monitor.idleMs = 123456;
    EXPECT_EQ(awaitSync(reader.idleMilliseconds()), 123456u);

    monitor.failWith = QStringLiteral("org.gnome.Mutter.Failed");
    try {
        awaitSync(reader.idleMilliseconds());
        FAIL() << "expected a platform error";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code(), "org.gnome.Mutter.Failed");
        EXPECT_EQ(error.message(), "monitor is sulking");
    }
    // A compositor without the monitor has no idle time to give.
    serverSide->unregisterObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"));
    // failWith is still set but the slot is no longer reached: the error now comes from D-Bus
    // itself, for an object that does not exist.
    EXPECT_THROW(awaitSync(reader.idleMilliseconds()), NoHandlerError);
}

} // namespace
} // namespace kibu

#include "mutter_idle_reader_test.moc"
