#pragma once

#include "core/enums/appearance.h"
#include "core/route/app_router.h"
#include "core/stream.h"
#include "presentation/theme/app_theme.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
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
    // How long a put-away frame keeps a heavy screen before giving it back: a window closed and
    // opened again at once comes back as it was.
    static constexpr std::chrono::milliseconds kReleaseAfter = std::chrono::seconds(5);

    // Without `Start::now` the first screen waits for `start`, so that the program can
    // register the services that screens use (the window manager wraps this very widget).
    enum class Start { now, later };
    explicit AppWidget(ServiceLocator& locator, QWidget* parent = nullptr,
                       Start start = Start::now,
                       std::chrono::milliseconds releaseAfter = kReleaseAfter);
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

    // The break, stats, settings, about and walk-through screens hold their view-model, their
    // decoded pictures and a tree of widgets; Kibu spends most of the day in the tray without
    // them. The timer page stays: the popover opens from it at once.
    static bool isReleasedWhenHidden(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void releaseScreen();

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
    QTimer releaseTimer_;
};

} // namespace kibu
