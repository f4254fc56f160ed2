/*
 * Maps route paths to functions that build their screens. screenBuilderFor looks a path up in one
 * static table and hands back the builder, which takes the services it needs from the locator when
 * it runs. Screens leave through callbacks given to them here, so navigation and window calls stay
 * out of their constructors' own arguments. Those callbacks hold references or pointers into the
 * locator, so the locator and its services must outlive the screens. No builder passes a parent,
 * so the caller has to give the widget an owner.
 */
#include "presentation/app/route_screens.h"

#include "core/clock.h"
#include "core/route/app_router.h"
#include "core/timer_source.h"
#include "data/sources/local/stats_database.h"
#include "di/service_locator.h"
#include "platform/method_channel.h"
#include "platform/window_manager.h"
#include "presentation/features/about/about_view.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "presentation/features/break_session/screen_mirror.h"
#include "presentation/features/catch_up/catch_up_page.h"
#include "presentation/features/eye_rest/eye_rest_card.h"
#include "presentation/features/heads_up/heads_up_page.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/onboarding/onboarding_page.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/features/settings/settings_page.h"
#include "presentation/features/stats/model/history_export.h"
#include "presentation/features/stats/model/stats_cubit.h"
#include "presentation/features/stats/stats_view.h"
#include "presentation/features/step_away/step_away_page.h"
#include "presentation/features/timer/timer_page.h"
#include "presentation/features/water_card/water_card_view.h"
#include "presentation/features/welcome_back/welcome_back_page.h"
#include "presentation/theme/app_theme.h"
#include "services/external_links.h"
#include "services/greeter.h"
#include "services/heads_up_watcher.h"
#include "services/prompt_tracker.h"
#include "services/timer_engine.h"
#include "services/window_service.h"

#include <QCoreApplication>

#include <map>

namespace kibu {

namespace {

// The break screen inside the mirror that shows it on the other screens.
ScreenBuilder mirrored(ScreenBuilder inner) {
    // inner is captured by value because the returned function outlives this call. Each run builds
    // a fresh inner screen and hands it straight to a new mirror, which is what the router's side
    // receives in its place.
    return [inner](const RouteMatch& match, ServiceLocator& locator) -> QWidget* {
        auto* mirror = new ScreenMirror(inner(match, locator), locator.get<MethodChannelRegistry>(),
                                        locator.get<TimerSource>(), [] {
                                            // The theme is read on each call, so a theme installed
                                            // after the screen was built is picked up; with none
                                            // installed the light one supplies the colour.
                                            const AppTheme theme =
                                                AppTheme::installed().value_or(AppTheme::light());
                                            return std::uint32_t(theme.palette.background);
                                        });
        return mirror;
    };
}

// The first-run walk; once finished it goes to the timer page.
QWidget* onboardingPage(const RouteMatch& match, ServiceLocator& locator) {
    // The lambda's reference capture binds to the router itself, not to this local name, so it
    // stays valid after the function returns.
    AppRouter& router = locator.get<AppRouter>();
    return new OnboardingPage(locator.make<OnboardingCubit>(), match.step,
                              [&router] { router.go(QStringLiteral("/")); });
}

// The settings window, on the route's pane; its back button goes to the timer page.
QWidget* settingsPage(const RouteMatch& match, ServiceLocator& locator) {
    AppRouter& router = locator.get<AppRouter>();
    // The pane is read from the match once, at construction; this callback does not follow later
    // route changes.
    return new SettingsPage(locator.make<SettingsCubit>(), match.pane, locator.get<WindowManager>(),
                            [&router] { router.go(QStringLiteral("/")); });
}

// The card's question is settled while the page is built and passed as a finished string, so a
// name or language changed later does not alter a card already open.
QWidget* waterCardPage(const RouteMatch&, ServiceLocator& locator) {
    // Both wordings are handed over, and the greeter picks between them. The {name} mark must
    // survive translation for the name to be put in.
    const QString greeting = locator.get<Greeter>().line(
        //: the water card's question
        QCoreApplication::translate("Window", "Time for some water?"),
        //: the water card's question to a user with a name: keep {name} as it is, it becomes the name
        QCoreApplication::translate("Window", "Time for some water, {name}?"));
    // The window service is looked up when a height is reported, not while the page is being
    // built.
    return new WaterCardView(locator.make<WaterCardCubit>(), greeting, [&locator](double height) {
        locator.get<WindowService>().setWaterHeight(height);
    });
}

QWidget* statsPage(const RouteMatch&, ServiceLocator& locator) {
    // The user's name is also read here once. The export object is created for this page and moved
    // into it, while the database behind it remains the locator's.
    return new StatsView(
        locator.make<StatsCubit>(), locator.get<WindowManager>(), locator.get<Greeter>().name(),
        [&locator] { locator.get<AppRouter>().go(QStringLiteral("/")); },
        std::make_unique<HistoryExport>(locator.get<StatsDatabase>()), ExportDialogs::standard());
}

QWidget* aboutPage(const RouteMatch&, ServiceLocator& locator) {
    auto& links = locator.get<ExternalLinks>();
    // The three callbacks are matched by position: back, open, share. The last two return the
    // result of the links call to the view, so they must keep their return.
    AboutActions actions{[&locator] { locator.get<AppRouter>().go(QStringLiteral("/")); },
                         [&links] { return links.openSite(); },
                         [&links] { return links.shareSite(); }};
    return new AboutView(locator.make<AboutCubit>(), locator.get<WindowManager>(),
                         std::move(actions));
}

QWidget* breakSessionPage(const RouteMatch&, ServiceLocator& locator) {
    // The greeter is optional here, unlike on the water card: asking isRegistered first keeps get
    // from being called for a service that is not there. The null pointer then stands for "no
    // greeter" inside the callback.
    Greeter* greeter = locator.isRegistered<Greeter>() ? &locator.get<Greeter>() : nullptr;
    // The pointer is captured by value, since the local variable is gone by the time the break
    // ends. The text is made on each call, so it uses the language and name of that moment;
    // without a greeter the plain sentence is returned.
    return new BreakSessionPage(locator.make<BreakSessionCubit>(), locator.get<Clock>(), [greeter] {
        //: said when a break is done
        const QString plain = QCoreApplication::translate("Window", "Nice stretch!");
        return greeter ? greeter->line(plain,
                                       //: said to a user with a name when a break is done: keep
                                       //: {name} as it is, it becomes the name
                                       QCoreApplication::translate("Window", "Nice stretch, {name}!"))
                       : plain;
    });
}

QWidget* headsUpPage(const RouteMatch&, ServiceLocator& locator) {
    WindowService* window = &locator.get<WindowService>();
    // The dependencies are given by position, so their order must follow the declaration of Deps.
    // The closing callback goes to the window service instead of the router: this page is
    // dismissed, not navigated away from.
    return new HeadsUpPage(HeadsUpPage::Deps{
        locator.get<TimerEngine>(), locator.get<WarningChainPicker>(), locator.get<PromptTracker>(),
        locator.get<HeadsUpWatcher>(), locator.get<TimerSource>(), locator.get<Clock>(),
        [window] { window->dismissHeadsUp(); }});
}

// The card gets its service, timers and clock directly and no callback, so nothing here navigates
// when it is done.
QWidget* eyeRestCard(const RouteMatch&, ServiceLocator& locator) {
    return new EyeRestCard(locator.get<EyeRestService>(), locator.get<TimerSource>(),
                           locator.get<Clock>());
}

// The table is built on the first call and kept for the life of the program. A new route needs an
// entry here, or its lookup yields an empty builder. Only "/break" is wrapped in mirrored.
const std::map<QString, ScreenBuilder>& builders() {
    static const std::map<QString, ScreenBuilder> table{
        {QStringLiteral("/"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new TimerPage(l); }},
        {QStringLiteral("/onboarding"), onboardingPage},
        {QStringLiteral("/heads-up"), headsUpPage},
        {QStringLiteral("/welcome-back"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new WelcomeBackPage(l); }},
        {QStringLiteral("/catch-up"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new CatchUpPage(l); }},
        {QStringLiteral("/water"), waterCardPage},
        {QStringLiteral("/eye-rest"), eyeRestCard},
        {QStringLiteral("/break"), mirrored(breakSessionPage)},
        {QStringLiteral("/settings"), settingsPage},
        {QStringLiteral("/stats"), statsPage},
        {QStringLiteral("/about"), aboutPage},
        {QStringLiteral("/step-away"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new StepAwayPage(l); }},
    };
    return table;
}

} // namespace

// The match is on the whole path: "/settings" finds its builder, "/settings/x" does not. The
// caller must test the result before using it, as calling an empty std::function throws
// std::bad_function_call. The builder is returned as a copy.
ScreenBuilder screenBuilderFor(const QString& path) {
    const auto& table = builders();
    auto it = table.find(path);
    return it == table.end() ? ScreenBuilder{} : it->second;
}

} // namespace kibu
