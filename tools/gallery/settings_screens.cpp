// The settings window's six panes and the five cards of the first-run walk, in both palettes.

#include "settings_screens.h"

#include "core/await_sync.h"
#include "core/clock.h"
#include "core/timer_source.h"
#include "data/repositories/null_stats_sink.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "di/service_locator.h"
#include "platform/launch_at_login_gateway.h"
#include "platform/method_channel.h"
#include "platform/tray_availability.h"
#include "platform/window_manager.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_chip.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/onboarding/onboarding_page.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/features/settings/settings_page.h"
#include "presentation/theme/app_theme.h"
#include "services/meeting_service.h"
#include "services/platform_media_activity_source.h"
#include "services/startup_service.h"
#include "services/timer_engine.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace kibu {
namespace {

// The pages need a window manager to be built. This one ignores each request and always reports a
// window that isn't maximized.
class StillWindow final : public WindowManager {
public:
    void startDragging() override {}
    bool isMaximized() const override { return false; }
    void maximize() override {}
    void unmaximize() override {}
    void close() override {}
};

// Launch at login that is never registered: the gallery touches nothing outside its folder.
class NoLaunch final : public LaunchAtLoginGateway {
public:
    QCoro::Task<bool> isEnabled() override { co_return false; }
    QCoro::Task<void> setEnabled(bool) override { co_return; }
};

// Paints the widget into a file at two pixels per unit, so a 760 x 640 page becomes a picture of
// 1520 x 1280. The widget is shown first, because layout and polish happen then; it stays shown
// and stays with the caller. The result is false when the picture can't be saved.
bool grabTo(QWidget& widget, const QString& path) {
    widget.show();
    // Repeated because one round of events can post more, such as another layout pass.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    for (auto* card : widget.findChildren<OptionCard*>())
        card->finishAnimation();
    for (auto* chip : widget.findChildren<PillChip*>())
        chip->finishAnimation();
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted on it.
    image.fill(Qt::transparent);
    widget.render(&image);
    return image.save(path);
}

} // namespace

void registerGalleryScreenServices(ServiceLocator& locator) {
    locator.registerInstance<WindowManager>(std::make_shared<StillWindow>());
    locator.registerInstance<LaunchAtLoginGateway>(std::make_shared<NoLaunch>());
}

int renderSettingsScreens(const QString& outDir) {
    // Declared first so that it is destroyed last, after the database opened inside it. The
    // objects below follow the same rule: each is made after those it refers to, so keep the order
    // when adding one.
    QTemporaryDir dir;
    // The settings live in memory here, so saving them writes no file.
    auto prefs = PreferencesProvider::inMemory();
    SettingsRepository settings(*prefs);
    StatsDatabase statsDb;
    awaitSync(statsDb.open(dir.path()));
    SystemClock clock;
    QtTimerSource timers;
    StatsRepository stats(statsDb, clock);
    // The engine reports to this sink and not to the statistics, so the panes draw only on the
    // breaks recorded below.
    NullStatsSink sink;
    TimerEngine engine(settings, sink, clock, timers);
    MethodChannelRegistry host;
    MeetingService meeting(engine, settings, PlatformMediaActivitySource(host), timers);
    NoLaunch gateway;
    StartupService startup(gateway);
    FixedTrayAvailability tray(true);
    StillWindow window;
    // A few answers, so that the screens show more than their defaults.
    awaitSync(settings.save(settings.load().copyWith(
        {.workMinutes = 37, .userName = QStringLiteral("Ana")})));
    // Three skips in a row bring up the break-mode suggestion.
    for (int i = 0; i < 3; ++i) {
        // Starts 30, 29 and 28 minutes ago, each a minute long, so the skips are consecutive and
        // don't overlap.
        const auto start = clock.now() - std::chrono::minutes(30 - i);
        awaitSync(stats.recordBreak(BreakSession{start, start + std::chrono::minutes(1),
                                                 BreakOutcome::skipped, BreakType::scheduled, false}));
    }

    int failures = 0;
    for (const auto& [suffix, theme] :
         {std::pair{"light", AppTheme::light()}, {"dark", AppTheme::dark()}}) {
        // Installed before the pages of its palette are built. Dark comes last and is still
        // installed on return.
        theme.install();
        for (const auto& [pane, name] : kSettingsPaneNames) {
            // A fresh page and cubit for each pane, destroyed before the next is made. The
            // services behind them are shared.
            SettingsPage page(std::make_unique<SettingsCubit>(meeting, settings, startup, stats),
                              pane, window, [] {});
            page.resize(760, 640);
            const QString path = QDir(outDir).filePath(
                QStringLiteral("settings_%1_%2.png").arg(QString::fromLatin1(name), suffix));
            failures += grabTo(page, path) ? 0 : 1;
        }
        for (int step = 0; step < kOnboardingSteps; ++step) {
            auto cubit = std::make_unique<OnboardingCubit>(engine, settings, startup, tray);
            // Switched on before the page takes the cubit over, so the page is built with the
            // water choices already there. After the move the cubit belongs to the page.
            if (step == 3)
                cubit->waterEnabledChanged(true);
            OnboardingPage page(std::move(cubit), step, [] {});
            page.resize(720, 560);
            const QString path = QDir(outDir).filePath(
                QStringLiteral("onboarding_%1_%2.png").arg(step).arg(suffix));
            failures += grabTo(page, path) ? 0 : 1;
        }
    }
    return failures;
}

} // namespace kibu
