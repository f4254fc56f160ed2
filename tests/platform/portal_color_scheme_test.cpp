/*
 * Checks that PortalColorScheme reads the desktop's colour scheme over D-Bus, follows its changes
 * and falls back when nobody answers. Each fixture test starts its own dbus-daemon, on which a
 * fake portal and the scheme under test hold separate named connections. Answers and signals
 * arrive only while the event loop runs, so the tests attach their listener first and then wait.
 * Without a dbus-daemon the fixture tests are skipped; the mapping of plain values needs no bus.
 */
#include "core/await_sync.h"
#include "platform/linux/portal_color_scheme.h"
#include "support/log_capture.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

namespace kibu {

// The settings portal as far as the colour scheme goes, served on a private bus.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint value = 1;
    // Counts each Read call, whatever setting it names, so a test can tell one question from
    // several.
    int reads = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key) {
        ++reads;
        if (group != QLatin1String("org.freedesktop.appearance") ||
            key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        // Portals of version 1 wrap the value twice.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }

Q_SIGNALS:
    // Emitted directly by the tests; ExportAllSignals in servePortal is what carries it onto the
    // bus.
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

namespace {

// A dbus-daemon of its own for each test, ended with the test.
class PrivateBus {
public:
    // Any failure here returns early and leaves address_ empty, which isUp() reports and SetUp
    // turns into a skip.
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        process_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(5000))
            return;
        // The daemon prints its address as a line on standard output; the line break has to go
        // before the address can be used.
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Every test reuses the names "app" and "portal". Were they left open, connectToBus would
        // hand the next test the old connection, to a daemon that has ended.
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        process_.kill();
        process_.waitForFinished(5000);
    }
    bool isUp() const { return !address_.isEmpty(); }

    // Asking again for a name that is already open gives the same connection, which is how a test
    // can call follow() twice on one connection. The name is then listed twice, and the second
    // disconnect finds nothing to close.
    QDBusConnection connect(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess process_;
    QString address_;
    QStringList names_;
};

// Runs the event loop until the condition holds: the answers travel through the daemon.
bool waitUntil(const std::function<bool()>& condition, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // Checked once more after the loop, so a condition met by the last events counts even if the
    // deadline has passed.
    return condition();
}

class PortalColorSchemeTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running.
    void SetUp() override {
        if (!bus.isUp())
            GTEST_SKIP() << "no dbus-daemon";
    }

    // Call it before the scheme gets its connection, or the first question finds no portal. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void servePortal() {
        QDBusConnection service = bus.connect(QStringLiteral("portal"));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        ASSERT_TRUE(service.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    }

    PrivateBus bus;
    // Declared after bus and so destroyed before it, while the connection that exports it is still
    // open.
    FakePortal portal;
};

TEST_F(PortalColorSchemeTest, ReadsThePortalAndFollowsItsChanges) {
    servePortal();
    portal.value = 1; // prefers dark
    PortalColorScheme scheme(bus.connect(QStringLiteral("app")));
    EXPECT_EQ(scheme.current(), ColorScheme::light) << "answers at once, before the portal";
    std::vector<ColorScheme> seen;
    auto sub = scheme.changes().listen([&](ColorScheme s) { seen.push_back(s); });
    // The loop first runs here, so the listener above cannot have missed the answer.
    ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(scheme.current(), ColorScheme::dark);
    EXPECT_EQ(portal.reads, 1);

    Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                 QStringLiteral("color-scheme"), QDBusVariant(uint(2)));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<ColorScheme>{ColorScheme::dark, ColorScheme::light}));

    // Another setting, or no preference, leaves the platform's choice (light here).
    Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                 QStringLiteral("accent-color"), QDBusVariant(uint(1)));
    // Back to dark first, so that the fall to light on the value 0 shows up as a change of its
    // own.
    Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                 QStringLiteral("color-scheme"), QDBusVariant(uint(1)));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                 QStringLiteral("color-scheme"), QDBusVariant(uint(0)));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen, (std::vector<ColorScheme>{ColorScheme::dark, ColorScheme::light,
                                              ColorScheme::dark, ColorScheme::light}));
}

// Kibu builds it before its tray icon and lets it reach the bus only once the icon is up.
TEST_F(PortalColorSchemeTest, AsksThePortalOnlyOnceToldToFollowIt) {
    servePortal();
    portal.value = 1; // prefers dark
    PortalColorScheme scheme;
    std::vector<ColorScheme> seen;
    auto sub = scheme.changes().listen([&](ColorScheme s) { seen.push_back(s); });
    // On success this takes the full 500 ms, since it waits for a read that must not come.
    EXPECT_FALSE(waitUntil([&] { return portal.reads > 0; }, 500)) << "asked before follow()";
    EXPECT_EQ(scheme.current(), ColorScheme::light);
    QElapsedTimer waited;
    waited.start();
    awaitSync(scheme.firstAnswer(std::chrono::seconds(5)));
    EXPECT_LT(waited.elapsed(), 1000) << "nothing asked, nothing to wait for";

    // The first screen waits for the answer, which is in place when the wait ends.
    scheme.follow(bus.connect(QStringLiteral("app")));
    // No waitUntil is needed: the listener must already have been called when this wait ends.
    awaitSync(scheme.firstAnswer(std::chrono::seconds(5)));
    EXPECT_EQ(seen, std::vector<ColorScheme>{ColorScheme::dark});
    // Told twice, it still asks once and hears each change once.
    scheme.follow(bus.connect(QStringLiteral("app")));
    Q_EMIT portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                 QStringLiteral("color-scheme"), QDBusVariant(uint(2)));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    // portal.value is still 1 (dark), yet the scheme turns light with no second read, so the
    // change was taken from the signal's own value.
    EXPECT_EQ(portal.reads, 1);
    EXPECT_EQ(scheme.current(), ColorScheme::light);
}

// The bus is up but servePortal is not called, so the question fails. The log capture comes before
// the scheme so that it is in place for whatever the scheme reports.
TEST_F(PortalColorSchemeTest, WithoutAPortalFallsBackAndSaysWhy) {
    test::LogCapture log;
    PortalColorScheme scheme(bus.connect(QStringLiteral("app")));
    // The failed question ends the wait as an answer does.
    QElapsedTimer waited;
    waited.start();
    awaitSync(scheme.firstAnswer(std::chrono::seconds(5)));
    // Below the five seconds allowed, which tells a wait ended by the failure from one that ran
    // out.
    EXPECT_LT(waited.elapsed(), 4000);
    // An ASSERT, because first() must not be called on an empty list.
    ASSERT_FALSE(log.lines().isEmpty());
    // Only the start is compared, as the reason that follows depends on the error received.
    EXPECT_TRUE(log.lines().first().startsWith(
        QStringLiteral("PortalColorScheme: colour scheme unavailable: ")))
        << log.lines().first().toStdString();
    EXPECT_EQ(scheme.current(), ColorScheme::light);
}

// An unknown value such as 7 is treated like 0, no preference: both give nullopt, which leaves the
// choice to the platform.
TEST(PortalValueTest, MapsThePortalsValues) {
    EXPECT_EQ(PortalColorScheme::fromPortalValue(1), ColorScheme::dark);
    EXPECT_EQ(PortalColorScheme::fromPortalValue(2), ColorScheme::light);
    EXPECT_EQ(PortalColorScheme::fromPortalValue(0), std::nullopt);
    EXPECT_EQ(PortalColorScheme::fromPortalValue(7), std::nullopt);
}

} // namespace
} // namespace kibu

#include "portal_color_scheme_test.moc"
