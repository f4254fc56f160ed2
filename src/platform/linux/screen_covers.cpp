#include "platform/linux/screen_covers.h"

#include "platform/linux/qt_window_manager.h"
#include "platform/method_channel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace kibu {
namespace {

const QString kScreens = QStringLiteral("kibu/screens");

QScreen* screenOf(const QWidget& window) {
    if (QScreen* screen = QGuiApplication::screenAt(window.geometry().center()))
        return screen;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

ScreenCover::ScreenCover(QScreen* screen)
    // A cover never takes the focus: the keys belong to the break screen on its own screen.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::WindowDoesNotAcceptFocus)
    , screen_(screen) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    markAccessibleWindow(*this);
    //: Title of the windows that cover the other screens during a break
    setWindowTitle(QCoreApplication::translate("Break", "Kibu break"));
    setGeometry(screen->geometry());
    create();
    if (QWindow* handle = windowHandle())
        handle->setScreen(screen);
}

void ScreenCover::setPicture(const QImage& picture, const QColor& background) {
    picture_ = picture;
    background_ = background;
    update();
}

void ScreenCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (picture_.isNull())
        return;
    // Scaled to fit, centred, the aspect ratio kept.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                        fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

ScreenCovers::ScreenCovers(QWidget& appWindow)
    : appWindow_(&appWindow) {
    // Screens that come, go or change during a break are covered or uncovered at once; a burst
    // of changes (a monitor being set up) is handled once.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(50);
    QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { followScreens(); });
    const auto changed = [this] {
        if (covering_)
            refreshTimer_.start();
    };
    const auto watch = [this, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, &refreshTimer_, changed);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    auto* app = qGuiApp;
    QObject::connect(app, &QGuiApplication::screenAdded, &refreshTimer_,
                     [watch, changed](QScreen* screen) {
                         watch(screen);
                         changed();
                     });
    QObject::connect(app, &QGuiApplication::screenRemoved, &refreshTimer_, changed);
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, &refreshTimer_, changed);
}

ScreenCovers::~ScreenCovers() = default;

void ScreenCovers::clampToScreen() {
    if (!appWindow_)
        return;
    const QRect area = screenOf(*appWindow_)->availableGeometry();
    QRect frame = appWindow_->geometry();
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        appWindow_->move(x, y);
}

void ScreenCovers::coverOtherScreens() {
    uncoverScreens();
    covering_ = true;
    followScreens();
}

void ScreenCovers::followScreens() {
    if (!covering_)
        return;
    QScreen* own = appWindow_ ? screenOf(*appWindow_) : QGuiApplication::primaryScreen();
    // The break screen fills its own screen as that screen is now.
    if (appWindow_ && own && appWindow_->isFullScreen() &&
        appWindow_->geometry() != own->geometry())
        appWindow_->setGeometry(own->geometry());
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::erase_if(covers_, [&](const std::unique_ptr<ScreenCover>& cover) {
        QScreen* screen = cover->coveredScreen();
        return !screen || screen == own || !screens.contains(screen);
    });
    for (QScreen* screen : screens) {
        if (screen == own)
            continue;
        const auto existing =
            std::find_if(covers_.begin(), covers_.end(),
                         [screen](const auto& cover) { return cover->coveredScreen() == screen; });
        if (existing != covers_.end()) {
            if ((*existing)->geometry() != screen->geometry())
                (*existing)->setGeometry(screen->geometry());
            continue;
        }
        auto cover = std::make_unique<ScreenCover>(screen);
        cover->setPicture(picture_, background_);
        cover->showFullScreen();
        covers_.push_back(std::move(cover));
    }
}

void ScreenCovers::uncoverScreens() {
    covering_ = false;
    refreshTimer_.stop();
    covers_.clear();
    picture_ = QImage();
}

QVariantMap ScreenCovers::updateMirror(const QVariant& arguments) {
    const QVariantMap args = arguments.toMap();
    const QByteArray pixels = args.value(QStringLiteral("pixels")).toByteArray();
    const qint64 width = args.value(QStringLiteral("width")).toLongLong();
    const qint64 height = args.value(QStringLiteral("height")).toLongLong();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 ||
        qint64(pixels.size()) != width * height * 4)
        throw PlatformError(QStringLiteral("bad_picture"),
                            QStringLiteral("pixels must hold width x height x 4 bytes"));
    const QRgb rgb = QRgb(args.value(QStringLiteral("background")).toLongLong() & 0xFFFFFF);
    background_ = QColor::fromRgb(rgb | 0xFF000000u);
    // A deep copy: the call's bytes go away when it returns.
    picture_ = QImage(reinterpret_cast<const uchar*>(pixels.constData()), int(width), int(height),
                      int(width) * 4, QImage::Format_RGBA8888)
                   .copy();
    QSize wanted;
    for (const auto& cover : covers_) {
        cover->setPicture(picture_, background_);
        const QSize physical = cover->size() * cover->devicePixelRatioF();
        wanted = wanted.expandedTo(physical);
    }
    return {{QStringLiteral("width"), wanted.width() > 0 ? wanted.width() : 0},
            {QStringLiteral("height"), wanted.height() > 0 ? wanted.height() : 0},
            {QStringLiteral("shown"), !covers_.empty()}};
}

void registerScreensHandler(MethodChannelRegistry& host, std::shared_ptr<ScreenCovers> covers) {
    host.setHandler(kScreens, [covers](MethodCall call) -> QCoro::Task<QVariant> {
        if (call.method == QLatin1String("clampToScreen")) {
            covers->clampToScreen();
            co_return QVariant();
        }
        if (call.method == QLatin1String("trayYCorrection"))
            co_return QVariant(0.0); // Qt reports the tray icon where it is
        if (call.method == QLatin1String("coverOtherScreens")) {
            covers->coverOtherScreens();
            co_return QVariant();
        }
        if (call.method == QLatin1String("uncoverScreens")) {
            covers->uncoverScreens();
            co_return QVariant();
        }
        if (call.method == QLatin1String("updateMirror"))
            co_return QVariant(covers->updateMirror(call.arguments));
        throw NoHandlerError(kScreens, call.method);
    });
}

} // namespace kibu
