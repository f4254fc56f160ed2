#include "presentation/app/route_screens.h"

#include "core/clock.h"
#include "core/timer_source.h"
#include "di/service_locator.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "presentation/features/heads_up/heads_up_page.h"
#include "services/greeter.h"
#include "services/heads_up_watcher.h"
#include "services/prompt_tracker.h"
#include "services/timer_engine.h"
#include "services/window_service.h"
#include "platform/method_channel.h"
#include "presentation/app/placeholder_screen.h"
#include "presentation/features/break_session/screen_mirror.h"
#include "presentation/theme/app_theme.h"

#include <map>

namespace kibu {

namespace {

// A stand-in until the route's real screen exists.
ScreenBuilder placeholder(const char* name) {
    return [name](const RouteMatch& match, ServiceLocator&) -> QWidget* {
        QString detail = match.path;
        if (match.pane)
            detail += QStringLiteral(" · pane ") + toName(*match.pane);
        if (match.step)
            detail += QStringLiteral(" · step ") + QString::number(*match.step);
        return new PlaceholderScreen(QString::fromLatin1(name), detail);
    };
}

// The break screen inside the mirror that shows it on the other screens.
ScreenBuilder mirrored(ScreenBuilder inner) {
    return [inner](const RouteMatch& match, ServiceLocator& locator) -> QWidget* {
        auto* mirror = new ScreenMirror(inner(match, locator), locator.get<MethodChannelRegistry>(),
                                        locator.get<TimerSource>(), [] {
                                            const AppTheme theme =
                                                AppTheme::installed().value_or(AppTheme::light());
                                            return std::uint32_t(theme.palette.background);
                                        });
        return mirror;
    };
}

QWidget* breakSessionPage(const RouteMatch&, ServiceLocator& locator) {
    Greeter* greeter = locator.isRegistered<Greeter>() ? &locator.get<Greeter>() : nullptr;
    return new BreakSessionPage(locator.make<BreakSessionCubit>(), locator.get<Clock>(),
                                [greeter] {
                                    const QString plain = QStringLiteral("Nice stretch!");
                                    return greeter ? greeter->line(
                                                         plain, QStringLiteral("Nice stretch, {name}!"))
                                                   : plain;
                                });
}

QWidget* headsUpPage(const RouteMatch&, ServiceLocator& locator) {
    WindowService* window = &locator.get<WindowService>();
    return new HeadsUpPage(HeadsUpPage::Deps{
        locator.get<TimerEngine>(), locator.get<WarningChainPicker>(),
        locator.get<PromptTracker>(), locator.get<HeadsUpWatcher>(), locator.get<TimerSource>(),
        locator.get<Clock>(), [window] { window->dismissHeadsUp(); }});
}

const std::map<QString, ScreenBuilder>& builders() {
    // Screens replace their placeholder here as they are built.
    static const std::map<QString, ScreenBuilder> table{
        {QStringLiteral("/"), placeholder("TimerPage")},
        {QStringLiteral("/onboarding"), placeholder("OnboardingPage")},
        {QStringLiteral("/heads-up"), headsUpPage},
        {QStringLiteral("/welcome-back"), placeholder("WelcomeBackPage")},
        {QStringLiteral("/catch-up"), placeholder("CatchUpPage")},
        {QStringLiteral("/water"), placeholder("WaterCardPage")},
        {QStringLiteral("/break"), mirrored(breakSessionPage)},
        {QStringLiteral("/settings"), placeholder("SettingsPage")},
        {QStringLiteral("/stats"), placeholder("StatsPage")},
        {QStringLiteral("/about"), placeholder("AboutPage")},
        {QStringLiteral("/step-away"), placeholder("StepAwayPage")},
    };
    return table;
}

} // namespace

ScreenBuilder screenBuilderFor(const QString& path) {
    const auto& table = builders();
    auto it = table.find(path);
    return it == table.end() ? ScreenBuilder{} : it->second;
}

} // namespace kibu
