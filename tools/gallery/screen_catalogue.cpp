// Every screen of Kibu at the size of its window, for the gallery's pictures and for the test
// that reads each screen's texts against their boxes.

#include "screen_catalogue.h"

#include "core/await_sync.h"
#include "core/clock.h"
#include "core/enums/settings_pane.h"
#include "core/route/app_router.h"
#include "core/timer/timer_state.h"
#include "core/timer_source.h"
#include "data/repositories/eye_rest_counts.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "platform/desktop_links.h"
#include "platform/launch_at_login_gateway.h"
#include "platform/tray_icon.h"
#include "platform/window_manager.h"
#include "presentation/app/route_screens.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_chip.h"
#include "presentation/common/segment_dots.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/features/about/acknowledgements_dialog.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/features/heads_up/heads_up_page.h"
#include "presentation/features/heads_up/model/warning_chain_picker.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/onboarding/onboarding_page.h"
#include "presentation/features/water_card/model/water_card_cubit.h"
#include "presentation/features/water_card/water_card_view.h"
#include "presentation/theme/app_theme.h"
#include "services/eye_rest_service.h"
#include "services/heads_up_watcher.h"
#include "services/meeting_service.h"
#include "services/prompt_tracker.h"
#include "services/timer_engine.h"
#include "services/water_prompts.h"
#include "services/water_reminder_service.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// Keeps no state: isMaximized() answers false even after maximize(), and close() leaves the screen
// open, so a picture can't change its window by accident.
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
    // Both tasks finish without waiting for anything. A request through setEnabled(true) is
    // forgotten, so isEnabled() still says false afterwards.
    QCoro::Task<bool> isEnabled() override { co_return false; }
    QCoro::Task<void> setEnabled(bool) override { co_return; }
};

// Links and the clipboard of the about window, which lead nowhere.
class NoLinks final : public DesktopLinks {
public:
    // A caller that awaits either task goes straight on, just as it would after a link had opened
    // or a text had been copied.
    QCoro::Task<void> openUrl(QUrl) override { co_return; }
    QCoro::Task<void> copyText(QString) override { co_return; }
};

// Lets the screen lay out, poll its stand-ins and finish its transitions.
void settle(QWidget& widget) {
    // Several rounds, because handling one event can post another, such as a layout request that
    // follows a polish or a resize.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    // Without these calls the picture would catch the controls partway through a transition, and
    // it would differ from run to run. findChildren searches the whole tree below the widget but
    // not the widget itself.
    for (auto* card : widget.findChildren<OptionCard*>())
        card->finishAnimation();
    for (auto* chip : widget.findChildren<PillChip*>())
        chip->finishAnimation();
    for (auto* toggle : widget.findChildren<ToggleSwitch*>())
        toggle->finishAnimation();
    for (auto* dots : widget.findChildren<SegmentDots*>())
        dots->finishAnimation();
    // Handles the updates that the finished animations have just posted.
    QApplication::processEvents();
}

} // namespace

// One object for the whole process, made on the first call and alive until exit, so the reference
// can be kept. It is separate from the instance that registerGalleryScreenServices() puts into a
// registry.
WindowManager& galleryWindow() {
    static StillWindow window;
    return window;
}

void registerGalleryScreenServices(ServiceLocator& locator) {
    locator.registerInstance<WindowManager>(std::make_shared<StillWindow>());
    locator.registerInstance<LaunchAtLoginGateway>(std::make_shared<NoLaunch>());
}

// What the screens share. The order of the fields matters: they are destroyed from the last to the
// first, so the eye rests go before the registry that holds the engine they use, and the temporary
// folder is removed only after the registry that was set up over its files.
struct ScreenCatalogue::Services {
    QTemporaryDir dir;
    ServiceLocator locator;
    std::unique_ptr<EyeRestService> rests;

    TimerEngine& engine() { return locator.get<TimerEngine>(); }

    // A work period from its start, whatever came before.
    void working() {
        // The engine is shared by the screens, so a break, a pause or a hold left by the one
        // before would otherwise carry over. The hold is released here, which is why a recipe that
        // wants one sets it after calling working().
        engine().stop();
        engine().setBreakHold(false);
        engine().start();
    }
    // Seconds of the period go by until the state is one the predicate wants.
    template <class Wanted> void tickUntil(Wanted wanted) {
        // The state is checked before each tick, so an engine that already fits isn't moved. The
        // limit is 14,400 ticks, four hours of seconds, while a work period of 37 minutes takes
        // 2,220. If the state never comes, the loop ends without an error and the screen is built
        // from whatever state was reached.
        for (int i = 0; i < 4 * 3600 && !wanted(engine().state()); ++i)
            engine().tick();
    }
    // The path both picks the builder and goes into the match, so callers fill in only extras such
    // as the pane or the step; a path they set themselves is overwritten.
    std::unique_ptr<QWidget> route(const QString& path, RouteMatch match = {}) {
        match.path = path;
        // The builder hands back a plain pointer. Wrapping it at once makes the caller its owner.
        return std::unique_ptr<QWidget>(screenBuilderFor(path)(match, locator));
    }
};

ScreenCatalogue::ScreenCatalogue()
    : services_(std::make_unique<Services>()) {
    Services& s = *services_;
    ServiceLocator& locator = s.locator;
    // Waits for the setup to finish, since the lines below already fetch services from the
    // registry. Both paths lie in the temporary folder, so no real preferences are read or
    // written.
    awaitSync(setupServiceLocator(locator, {s.dir.filePath(QStringLiteral("preferences.json")),
                                            s.dir.filePath(QStringLiteral("docs"))}));
    registerGalleryScreenServices(locator);
    locator.registerInstance<DesktopLinks>(std::make_shared<NoLinks>());

    // A few answers, so that the screens show more than their defaults.
    SettingsRepository& settings = locator.get<SettingsRepository>();
    // copyWith starts from the loaded settings, so whatever isn't named here keeps its loaded
    // value.
    awaitSync(settings.save(settings.load().copyWith({.workMinutes = 37,
                                                      .onboardingDone = true,
                                                      .waterEnabled = true,
                                                      .eyeRestEnabled = true,
                                                      .userName = QStringLiteral("Ana")})));
    // Three skips in a row bring up the break-mode suggestion; a finished break fills the stats.
    StatsRepository& stats = locator.get<StatsRepository>();
    const Clock& clock = locator.get<Clock>();
    // The skips follow one another without overlapping: they start 30, 29 and 28 minutes ago and
    // last a minute each, so the last one ended 27 minutes ago.
    for (int i = 0; i < 3; ++i) {
        const auto start = clock.now() - std::chrono::minutes(30 - i);
        awaitSync(stats.recordBreak(
            BreakSession{start, start + 1min, BreakOutcome::skipped, BreakType::scheduled, false}));
    }
    // Recorded last but earliest in time: it ran from 180 to 175 minutes ago, so by start time the
    // three latest breaks are still the skips.
    const auto earlier = clock.now() - 3h;
    awaitSync(stats.recordBreak(BreakSession{earlier, earlier + 5min, BreakOutcome::completed,
                                             BreakType::scheduled, false}));

    // Eye rests a moment apart, so that the card finds one counting down.
    s.rests = std::make_unique<EyeRestService>(
        s.engine(), locator.get<MeetingService>(), settings, locator.get<WaterPrompts>(),
        locator.get<EyeRestCounts>(), clock, locator.get<TimerSource>(), 20ms);
    // Lent to the registry, not shared: it goes before the engine it listens to.
    locator.registerInstance<EyeRestService>(
        std::shared_ptr<EyeRestService>(s.rests.get(), [](EyeRestService*) {}));

    // Only stores the recipe; nothing is built until build() is called. The name is copied into a
    // QString at once, so callers may pass the characters of a temporary byte array.
    auto add = [this](const char* name, QSize size,
                      std::function<std::unique_ptr<QWidget>()> build) {
        screens_.push_back({QString::fromLatin1(name), size, std::move(build)});
    };
    // The recipes keep this plain pointer. It stays valid because the services live on the heap
    // and the catalogue can't be copied, but a CatalogueScreen copied out of screens() must not be
    // built after the catalogue is gone.
    Services* sv = services_.get();

    // A recipe finds the engine as the screen before it left it. Those that show a timer state
    // therefore begin with stop() or working() and don't rely on their place in the list.
    add("timer_idle", {360, 600}, [sv] {
        sv->engine().stop();
        return sv->route(QStringLiteral("/"));
    });
    add("timer_working", {360, 600}, [sv] {
        sv->working();
        return sv->route(QStringLiteral("/"));
    });
    // Stepping away follows working(), so there is a running work period to step away from.
    add("timer_stepped_away", {360, 440}, [sv] {
        sv->working();
        sv->engine().stepAway(30min);
        return sv->route(QStringLiteral("/"));
    });
    add("step_away", {360, 480}, [sv] {
        sv->working();
        return sv->route(QStringLiteral("/step-away"));
    });
    // The idle spell is begun and ended before the page is built. The 12 minutes are only an
    // argument; no real time passes.
    add("welcome_back", {360, 420}, [sv] {
        sv->working();
        sv->engine().pauseForIdle(12min);
        sv->engine().resumeFromIdle();
        return sv->route(QStringLiteral("/welcome-back"));
    });
    add("catch_up", {360, 420}, [sv] {
        // A break held back by a call, then let go.
        sv->working();
        // Set after working(), which would clear it.
        sv->engine().setBreakHold(true);
        sv->tickUntil([](const TimerState& t) {
            const auto* w = std::get_if<TimerWarning>(&t);
            // A warning alone isn't enough: the ticks go on until the warning also reports that
            // its break is being held.
            return w && w->isBreakHeld();
        });
        // Released before the page is built, so the page meets a break that was held and no longer
        // is.
        sv->engine().setBreakHold(false);
        return sv->route(QStringLiteral("/catch-up"));
    });
    add("heads_up", {440, 150}, [sv] {
        sv->working();
        // Stops at the first tick that brings a warning, so the card is built at the start of its
        // countdown.
        sv->tickUntil([](const TimerState& t) { return std::holds_alternative<TimerWarning>(t); });
        ServiceLocator& l = sv->locator;
        // Built directly from registry services instead of through a route. The last argument is a
        // callback that does nothing.
        return std::make_unique<HeadsUpPage>(HeadsUpPage::Deps{
            sv->engine(), l.get<WarningChainPicker>(), l.get<PromptTracker>(),
            l.get<HeadsUpWatcher>(), l.get<TimerSource>(), l.get<Clock>(), [] {}});
    });
    add("eye_rest", {400, 120}, [sv] {
        sv->working();
        sv->rests->start();
        QElapsedTimer waited;
        waited.start();
        // The eye rest needs the event loop to move on, so this waits in real time, for at most
        // three seconds. If the resting phase hasn't come by then, the screen is built all the
        // same.
        while (sv->rests->phase() != EyeRestPhase::resting && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return std::unique_ptr<QWidget>(screenBuilderFor(QStringLiteral("/eye-rest"))(
            RouteMatch{QStringLiteral("/eye-rest"), {}, {}}, sv->locator));
    });
    // Last of the cards: the water card keeps its prompt open, which holds the eye rests back.
    add("water", {360, 190}, [sv] {
        ServiceLocator& l = sv->locator;
        // The name goes in after the translation, because the lookup goes by the source text with
        // {name} still in it. A search for "Time for some water, Ana?" would find no entry.
        return std::make_unique<WaterCardView>(
            l.make<WaterCardCubit>(),
            QCoreApplication::translate("Window", "Time for some water, {name}?")
                .replace(QStringLiteral("{name}"), QStringLiteral("Ana")),
            [](double) {});
    });
    // The same break on a small and a large screen. The names carry the size, as in
    // break_1366x768.
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QByteArray name =
            QStringLiteral("break_%1x%2").arg(screen.width()).arg(screen.height()).toLatin1();
        add(name.constData(), screen, [sv] {
            sv->working();
            sv->engine().takeBreakNow();
            return sv->route(QStringLiteral("/break"));
        });
    }
    add("break_done_1366x768", {1366, 768}, [sv] {
        sv->working();
        sv->engine().takeBreakNow();
        // Runs the break itself to its end, so the route is built on the completed state.
        sv->tickUntil(
            [](const TimerState& t) { return std::holds_alternative<TimerBreakComplete>(t); });
        return sv->route(QStringLiteral("/break"));
    });
    add("break_hard_skipped_1366x768", {1366, 768}, [sv] {
        // Hard mode offers the two-tap emergency skip; once used, the screen says how many are
        // left.
        SettingsRepository& settings = sv->locator.get<SettingsRepository>();
        awaitSync(settings.save(settings.load().copyWith({.breakMode = BreakMode::hard})));
        sv->working();
        sv->engine().takeBreakNow();
        auto screen = sv->route(QStringLiteral("/break"));
        // findChild looks only below the widget it is called on, so the page has to sit inside the
        // route's screen. If the page, its state view or the button isn't there, the clicks are
        // left out and the screen is returned as it stands.
        if (auto* page = screen->findChild<BreakSessionPage*>(); page && page->stateView()) {
            if (auto* skip = page->stateView()->findChild<EmergencySkipButton*>()) {
                skip->click();
                skip->click();
            }
        }
        QApplication::processEvents();
        // The settings are shared too: without this, screens built later, the settings panes among
        // them, would find hard mode. It saves medium whatever the mode was before.
        awaitSync(settings.save(settings.load().copyWith({.breakMode = BreakMode::medium})));
        return screen;
    });
    for (const auto& [pane, paneName] : kSettingsPaneNames) {
        const QByteArray name = QByteArray("settings_") + paneName;
        // The init-capture copies the pane into the recipe, which runs long after the loop has
        // moved on.
        add(name.constData(), {800, 600}, [sv, pane = pane] {
            sv->engine().stop();
            RouteMatch match;
            match.pane = pane;
            return sv->route(QStringLiteral("/settings"), match);
        });
    }
    for (int step = 0; step < kOnboardingSteps; ++step) {
        // Gives step 3 two entries, onboarding_3 and onboarding_3_water, and every other step one.
        for (const bool water : {false, true}) {
            // Water changes only the extras step.
            if (water && step != 3)
                continue;
            const QByteArray name =
                QByteArray("onboarding_") + QByteArray::number(step) + (water ? "_water" : "");
            add(name.constData(), {720, 560}, [sv, step, water] {
                RouteMatch match;
                match.step = step;
                auto page = sv->route(QStringLiteral("/onboarding"), match);
                // An unchecked cast: the onboarding route has to return the OnboardingPage itself.
                // If it came wrapped in another widget, this would be undefined behaviour.
                auto& onboarding = static_cast<OnboardingPage&>(*page);
                // Set for false as well as true, because the answers saved in the constructor have
                // water switched on.
                onboarding.cubit().waterEnabledChanged(water);
                return page;
            });
        }
    }
    add("stats", {840, 640}, [sv] { return sv->route(QStringLiteral("/stats")); });
    add("about", {720, 560}, [sv] { return sv->route(QStringLiteral("/about")); });
    // Needs no services, so it captures nothing.
    add("acknowledgements", {720, 480},
        [] { return std::make_unique<AcknowledgementsDialog>(QStringLiteral("1.0.0 (1)")); });
}

// Stops the engine while everything around it still exists; the recipes and then the services are
// destroyed after this body. It is defined here because Services is an incomplete type in the
// header, and unique_ptr needs the full type to delete it.
ScreenCatalogue::~ScreenCatalogue() {
    services_->engine().stop();
}

std::unique_ptr<QWidget> ScreenCatalogue::show(const CatalogueScreen& screen) {
    std::unique_ptr<QWidget> widget = screen.build();
    // Sized before it is shown, so the first layout already has the window's measurements. A
    // minimum size on the widget can still make it larger.
    widget->resize(screen.size);
    widget->show();
    settle(*widget);
    return widget;
}

int renderScreenCatalogue(const QString& outDir) {
    ScreenCatalogue catalogue;
    int failures = 0;
    // The first pair spells out its type and the second, in bare braces, takes it over. The theme
    // is installed before any screen of its palette is built.
    for (const auto& [suffix, theme] :
         {std::pair{"light", AppTheme::light()}, {"dark", AppTheme::dark()}}) {
        theme.install();
        for (const CatalogueScreen& screen : catalogue.screens()) {
            // The widget is dropped at the end of each round, before the next recipe changes the
            // shared services.
            std::unique_ptr<QWidget> widget = ScreenCatalogue::show(screen);
            // Two pixels for each unit: a 360 x 600 window gives a picture of 720 x 1200. It goes
            // by the widget's real size, which may be more than the size asked for.
            QImage image(widget->size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2.0);
            image.fill(Qt::transparent);
            widget->render(&image);
            const QString path = QDir(outDir).filePath(
                QStringLiteral("%1_%2.png").arg(screen.name, QString::fromLatin1(suffix)));
            // A picture that can't be written is counted and the rest are still drawn.
            failures += image.save(path) ? 0 : 1;
        }
    }
    // The loop ends on the dark palette; this leaves the light one for whatever is drawn next.
    AppTheme::light().install();
    return failures;
}

} // namespace kibu
