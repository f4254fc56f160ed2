/*
 * Tests four small services against fakes or in-memory settings. The launch-at-login service turns
 * gateway exceptions into results and log lines, while the links service lets them through to its
 * caller. The version label and the greeting are checked on their text. The greeting's random
 * choice is made predictable by running a second generator with the same seed.
 */
#include "platform/desktop_links.h"
#include "platform/launch_at_login_gateway.h"
#include "services/app_info_service.h"
#include "services/external_links.h"
#include "services/greeter.h"
#include "services/startup_service.h"
#include "service_fixture.h"

#include <stdexcept>

namespace kibu {
namespace {

// Holds the launch-at-login flag in memory. With fail set, both methods throw inside the
// coroutine, so the error reaches whoever awaits the task.
class FakeGateway final : public LaunchAtLoginGateway {
public:
    bool enabled = false;
    bool fail = false;
    QCoro::Task<bool> isEnabled() override {
        if (fail)
            throw std::runtime_error("entry unreadable");
        co_return enabled;
    }
    QCoro::Task<void> setEnabled(bool on) override {
        if (fail)
            throw std::runtime_error("read-only folder");
        enabled = on;
        co_return;
    }
};

TEST(StartupServiceTest, ReportsFailuresAsResultsWithOneLineEach) {
    test::LogCapture log;
    FakeGateway gateway;
    StartupService service(gateway);
    EXPECT_EQ(awaitSync(service.isEnabled()), false);
    EXPECT_TRUE(awaitSync(service.setEnabled(true)));
    EXPECT_EQ(awaitSync(service.isEnabled()), true);
    EXPECT_TRUE(log.lines().isEmpty());

    // The flag is still true from the write above, so the empty result below can only come from
    // the failed read. Empty means unknown, as distinct from false.
    gateway.fail = true;
    EXPECT_EQ(awaitSync(service.isEnabled()), std::nullopt);
    EXPECT_FALSE(awaitSync(service.setEnabled(false)));
    EXPECT_EQ(log.lines(),
              (QStringList{"StartupService: cannot read launch at login: entry unreadable",
                           "StartupService: cannot change launch at login: read-only folder"}));
}

TEST(AppInfoServiceTest, LabelShowsTheBuildNumberOnlyWhenThereIsOne) {
    EXPECT_EQ((AppVersion{"1.4.2", "17"}).label(), "Version 1.4.2 (17)");
    EXPECT_EQ((AppVersion{"1.4.2", ""}).label(), "Version 1.4.2");
    const AppVersion built = awaitSync(AppInfoService().load());
    EXPECT_EQ(built.version, QStringLiteral(KIBU_VERSION));
    EXPECT_EQ(built.buildNumber, QStringLiteral(KIBU_BUILD_NUMBER));
}

// Records what would be opened or copied. A missing browser throws before the address is added, so
// opened lists successful calls only.
class FakeDesktop final : public DesktopLinks {
public:
    QList<QUrl> opened;
    QString clipboard;
    bool browserMissing = false;
    QCoro::Task<void> openUrl(QUrl url) override {
        if (browserMissing)
            throw std::runtime_error("no browser");
        opened << url;
        co_return;
    }
    QCoro::Task<void> copyText(QString text) override {
        clipboard = text;
        co_return;
    }
};

TEST(ExternalLinksTest, OpensAndCopiesTheSecureSiteAddress) {
    FakeDesktop desktop;
    ExternalLinks links(desktop);
    EXPECT_EQ(QUrl(ExternalLinks::siteUrl()).scheme(), "https");
    awaitSync(links.openSite());
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(ExternalLinks::siteUrl())});
    EXPECT_TRUE(awaitSync(links.shareSite()));
    EXPECT_EQ(desktop.clipboard, ExternalLinks::siteUrl());
    desktop.browserMissing = true;
    EXPECT_THROW(awaitSync(links.openSite()), std::runtime_error) << "the caller gets the error";
}

TEST(GreeterTest, NameIsNoneWhenEmptyAndThenTheLineIsAlwaysPlain) {
    auto prefs = PreferencesProvider::inMemory();
    SettingsRepository settings(*prefs);
    Greeter greeter(settings, Random(1));
    EXPECT_EQ(greeter.name(), std::nullopt);
    // With a name set, about one line in three is personal. Thirty plain lines in a row would then
    // have a chance of roughly five in a million, so the loop does show that the empty name
    // decides.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(greeter.line("Welcome back!", "Welcome back, {name}!"), "Welcome back!");
}

TEST(GreeterTest, PersonalLineComesWhenTheDrawIsZero) {
    auto prefs = PreferencesProvider::inMemory();
    SettingsRepository settings(*prefs);
    QCoro::waitFor(settings.save(settings.load().copyWith({.userName = "Ana"})));
    const std::uint64_t seed = 7;
    Greeter greeter(settings, Random(seed));
    // Stays in step with the greeter only while line() makes exactly one nextInt(3) draw per call.
    // An extra draw in the greeter would shift the sequence and break the comparison below.
    Random same(seed); // the draws the greeter will make
    int personal = 0;
    for (int i = 0; i < 300; ++i) {
        const bool expectPersonal = same.nextInt(3) == 0;
        const QString line = greeter.line("Nice stretch!", "Nice stretch, {name}!");
        EXPECT_EQ(line, expectPersonal ? "Nice stretch, Ana!" : "Nice stretch!");
        personal += expectPersonal ? 1 : 0;
    }
    EXPECT_EQ(greeter.name(), "Ana");
    // About one time in three.
    EXPECT_GT(personal, 70);
    // The expected count is 300 / 3 = 100, with 30 either way allowed. The seed is fixed, so the
    // outcome is the same on each run.
    EXPECT_LT(personal, 130);
}

} // namespace
} // namespace kibu
