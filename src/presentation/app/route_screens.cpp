#include "presentation/app/route_screens.h"

#include "core/timer_source.h"
#include "di/service_locator.h"
#include "platform/method_channel.h"
#include "presentation/app/placeholder_screen.h"
#include "presentation/features/break_session/screen_mirror.h"
#include "presentation/features/catch_up/catch_up_page.h"
#include "presentation/features/step_away/step_away_page.h"
#include "presentation/features/timer/timer_page.h"
#include "presentation/features/welcome_back/welcome_back_page.h"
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

const std::map<QString, ScreenBuilder>& builders() {
    // Screens replace their placeholder here as they are built.
    static const std::map<QString, ScreenBuilder> table{
        {QStringLiteral("/"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new TimerPage(l); }},
        {QStringLiteral("/onboarding"), placeholder("OnboardingPage")},
        {QStringLiteral("/heads-up"), placeholder("HeadsUpPage")},
        {QStringLiteral("/welcome-back"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new WelcomeBackPage(l); }},
        {QStringLiteral("/catch-up"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new CatchUpPage(l); }},
        {QStringLiteral("/water"), placeholder("WaterCardPage")},
        {QStringLiteral("/break"), mirrored(placeholder("BreakSessionPage"))},
        {QStringLiteral("/settings"), placeholder("SettingsPage")},
        {QStringLiteral("/stats"), placeholder("StatsPage")},
        {QStringLiteral("/about"), placeholder("AboutPage")},
        {QStringLiteral("/step-away"),
         [](const RouteMatch&, ServiceLocator& l) -> QWidget* { return new StepAwayPage(l); }},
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
