#pragma once

#include "core/enums/appearance.h"
#include "core/route/app_router.h"
#include "core/stream.h"
#include "presentation/theme/app_theme.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QVariantAnimation;
class QVBoxLayout;

namespace kibu {

class ColorSchemeSource;
class ServiceLocator;
class SettingsRepository;

// The root of every screen: title "Kibu", the light or dark theme chosen by the appearance
// setting (following the desktop for "system"), and the screen of the router's current route.
// A change of theme cross-fades over 200 ms.
class AppWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 200;

    // Without `Start::now` the first screen waits for `start`, so that the program can
    // register the services that screens use (the window manager wraps this very widget).
    enum class Start { now, later };
    explicit AppWidget(ServiceLocator& locator, QWidget* parent = nullptr,
                       Start start = Start::now);
    ~AppWidget() override;

    // Follows the router from now on and shows its current screen; called once.
    void start();

    Appearance appearance() const { return appearance_; }
    // The appearance resolved against the desktop's scheme.
    Brightness brightness() const { return theme_.brightness; }
    const AppTheme& theme() const { return theme_; }
    // How many times a theme was applied: once when built, then once per change of look.
    int themeApplications() const { return themeApplications_; }

    QWidget* currentScreen() const { return screen_; }
    const std::optional<RouteMatch>& currentMatch() const { return match_; }

    bool isFading() const;
    void finishFade();

private:
    Brightness resolve(Appearance appearance) const;
    void applyTheme(bool animate);
    void showRoute(const RouteLocation& location);

    ServiceLocator& locator_;
    SettingsRepository& settings_;
    AppRouter& router_;
    ColorSchemeSource* systemScheme_ = nullptr;
    Appearance appearance_;
    AppTheme theme_;
    int themeApplications_ = 0;
    QVBoxLayout* column_;
    QPointer<QWidget> screen_;
    std::optional<RouteMatch> match_;
    QPointer<QWidget> fadeOverlay_;
    QPointer<QVariantAnimation> fade_;
    Subscription settingsSubscription_;
    Subscription schemeSubscription_;
    Subscription routeSubscription_;
};

} // namespace kibu
