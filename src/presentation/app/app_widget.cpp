#include "presentation/app/app_widget.h"

#include "core/log.h"
#include "data/repositories/settings_repository.h"
#include "di/service_locator.h"
#include "platform/color_scheme_source.h"
#include "platform/tray_icon.h"
#include "presentation/app/route_screens.h"
#include "presentation/common/transient_message.h"
#include "services/eye_rest_service.h"
#include "services/water_prompts.h"
#include "services/window_service.h"

#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QVariantAnimation>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kibu {

namespace {

// The old look, laid over the new one and fading out: a picture cross-fade, which for every
// pixel is the channel-wise interpolation of the two palettes' colours.
class FadeOverlay : public QWidget {
public:
    FadeOverlay(const QPixmap& picture, QWidget* parent)
        : QWidget(parent)
        , picture_(picture) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setOpacity(double opacity) {
        opacity_ = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(opacity_);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    double opacity_ = 1.0;
};

} // namespace

AppWidget::AppWidget(ServiceLocator& locator, QWidget* parent, Start start,
                     std::chrono::milliseconds releaseAfter)
    : QWidget(parent)
    , locator_(locator)
    , settings_(locator.get<SettingsRepository>())
    , router_(locator.get<AppRouter>())
    , appearance_(settings_.load().appearance)
    , column_(new QVBoxLayout(this)) {
    setWindowTitle(QStringLiteral("Kibu"));
    setAutoFillBackground(true);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    if (locator.isRegistered<ColorSchemeSource>())
        systemScheme_ = &locator.get<ColorSchemeSource>();
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(releaseAfter);
    connect(&releaseTimer_, &QTimer::timeout, this, &AppWidget::releaseScreen);

    applyTheme(/*animate=*/false);
    // The one transient message of the frame; screens reach it with TransientMessage::post.
    new TransientMessage(this);

    settingsSubscription_ = settings_.changes().listen([this](const Settings& saved) {
        // Only a new appearance changes the frame; other settings leave it as it is.
        if (saved.appearance == appearance_)
            return;
        appearance_ = saved.appearance;
        applyTheme(/*animate=*/true);
    });
    if (systemScheme_)
        schemeSubscription_ = systemScheme_->changes().listen([this](ColorScheme) {
            if (appearance_ == Appearance::system)
                applyTheme(/*animate=*/true);
        });
    if (start == Start::now)
        this->start();
}

void AppWidget::start() {
    if (routeSubscription_.isActive())
        return;
    routeSubscription_ =
        router_.changes().listen([this](const RouteLocation& location) { showRoute(location); });
    showRoute(router_.location());
    // Eye rests show their card in this frame's window, so they start with it; a frame without
    // the window's tray and water reminder (a screen on its own) has no cards to show.
    if (locator_.isRegistered<EyeRestService>() && locator_.isRegistered<WindowService>() &&
        locator_.isRegistered<TrayIcon>() && locator_.isRegistered<WaterPrompts>()) {
        locator_.get<WindowService>().attachEyeRests(locator_.get<EyeRestService>());
        locator_.get<EyeRestService>().start();
    }
}

AppWidget::~AppWidget() = default;

Brightness AppWidget::resolve(Appearance appearance) const {
    switch (appearance) {
    case Appearance::light:
        return Brightness::light;
    case Appearance::dark:
        return Brightness::dark;
    case Appearance::system:
        break;
    }
    if (systemScheme_ && systemScheme_->current() == ColorScheme::dark)
        return Brightness::dark;
    return Brightness::light;
}

void AppWidget::applyTheme(bool animate) {
    const Brightness brightness = resolve(appearance_);
    const AppTheme next = brightness == Brightness::dark ? AppTheme::dark() : AppTheme::light();
    if (themeApplications_ > 0 && next == theme_)
        return;
    // Fade only what someone can see; a hidden frame just takes the new look.
    if (animate && isVisible() && width() > 0 && height() > 0) {
        finishFade();
        auto* overlay = new FadeOverlay(grab(), this);
        overlay->setGeometry(rect());
        overlay->show();
        overlay->raise();
        fadeOverlay_ = overlay;
        auto* fade = new QVariantAnimation(this);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(kFadeMs);
        connect(fade, &QVariantAnimation::valueChanged, overlay,
                [overlay](const QVariant& v) { overlay->setOpacity(v.toDouble()); });
        connect(fade, &QVariantAnimation::finished, this, [this] { finishFade(); });
        fade_ = fade;
        fade->start();
    }
    theme_ = next;
    theme_.install();
    ++themeApplications_;
}

bool AppWidget::isFading() const {
    return !fade_.isNull();
}

void AppWidget::finishFade() {
    if (fade_) {
        fade_->stop();
        fade_->deleteLater();
    }
    if (fadeOverlay_)
        fadeOverlay_->deleteLater();
    fade_.clear();
    fadeOverlay_.clear();
}

bool AppWidget::isReleasedWhenHidden(const QString& path) {
    static const QStringList kHeavy{QStringLiteral("/break"), QStringLiteral("/stats"),
                                    QStringLiteral("/settings"), QStringLiteral("/about"),
                                    QStringLiteral("/onboarding")};
    return kHeavy.contains(path);
}

void AppWidget::showEvent(QShowEvent* event) {
    releaseTimer_.stop();
    // A screen given back while the frame was away is built again for the route it left.
    if (!screen_ && routeSubscription_.isActive())
        showRoute(router_.location());
    QWidget::showEvent(event);
}

void AppWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    releaseTimer_.start();
}

void AppWidget::releaseScreen() {
    if (isVisible())
        return;
    if (screen_ && match_ && isReleasedWhenHidden(match_->path)) {
        column_->removeWidget(screen_);
        // Deleted now, not later: the frame is hidden and nothing of the screen is on the stack.
        delete screen_.data();
        screen_.clear();
    }
#if defined(__GLIBC__)
    // What the screens put away left behind (this one, or one that went when the route
    // changed as the window closed) goes back to the system, not only to the allocator's free
    // lists, which would hold it for as long as Kibu sits in the tray.
    malloc_trim(0);
#endif
}

void AppWidget::showRoute(const RouteLocation& location) {
    const RouteMatch match = RouteMatch::of(location);
    if (match_ && *match_ == match && screen_)
        return; // the same page: keep it
    const ScreenBuilder build = screenBuilderFor(match.path);
    if (!build) {
        logLine("AppWidget", QStringLiteral("no screen for ") + match.path);
        return;
    }
    QWidget* next = build(match, locator_);
    if (screen_) {
        column_->removeWidget(screen_);
        screen_->hide();
        screen_->deleteLater();
    }
    screen_ = next;
    match_ = match;
    column_->addWidget(next);
    if (fadeOverlay_)
        fadeOverlay_->raise();
}

} // namespace kibu
