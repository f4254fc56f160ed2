/*
 * Shows a mirrored picture on the screens other than the app window's own during a break, and
 * moves the app window back inside its screen's work area. Calls come in through the channel
 * handler at the end; covering makes one window per other screen, and a picture sent afterwards is
 * checked, stored in the manager and handed to each cover, which scales and paints it itself.
 * Because the manager keeps its own picture and background, a screen added in mid-break starts
 * with them. A whole picture has to come before patches of it, and uncovering discards it.
 */
#include "platform/linux/screen_covers.h"

#include "platform/linux/qt_window_manager.h"
#include "platform/method_channel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kibu {
namespace {

const QString kScreens = QStringLiteral("kibu/screens");

// The window's centre decides, so a window across two screens belongs to the one holding its
// middle. When the centre lies on no screen, Qt's own idea of the window's screen is used, then
// the primary one.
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
    // Qt does not clear the widget before painting, so paintEvent has to fill the whole rectangle
    // itself, picture or not.
    setAttribute(Qt::WA_OpaquePaintEvent);
    markAccessibleWindow(*this);
    //: Title of the windows that cover the other screens during a break
    setWindowTitle(QCoreApplication::translate("Break", "Kibu break"));
    setGeometry(screen->geometry());
    // The native window is made now, before the first show, so that windowHandle() exists and can
    // be tied to the screen in time for showFullScreen().
    create();
    if (QWindow* handle = windowHandle())
        handle->setScreen(screen);
}

void ScreenCover::setPicture(const QImage& picture, const QColor& background,
                             const QRegion& changed) {
    // Compares the new values with the old ones, so it must run before the assignments below. The
    // null test also keeps the division by the picture's width away from an empty picture.
    const bool whole = changed.isEmpty() || background != background_ ||
                       picture.size() != picture_.size() || picture_.isNull();
    picture_ = picture;
    background_ = background;
    if (whole) {
        update();
        return;
    }
    // Only the screen's parts that show a changed pixel, with the reach of the smoothing.
    const QRectF fitted = target();
    // One factor serves both axes because the aspect ratio is kept. A 960x540 picture on a
    // 1920x1080 cover gives scale 2 and reach 3: a change at (10,10) of 5x5 maps to (20,20) of
    // 10x10 and is repainted as (17,17) of 16x16.
    const double scale = fitted.width() / picture_.width();
    const int reach = int(std::ceil(scale)) + 1;
    QRegion region;
    for (const QRect& rect : changed)
        region += QRectF(fitted.x() + rect.x() * scale, fitted.y() + rect.y() * scale,
                         rect.width() * scale, rect.height() * scale)
                      .toAlignedRect()
                      .adjusted(-reach, -reach, reach, reach);
    update(region);
}

QRectF ScreenCover::target() const {
    // Scaled to fit, centred, the aspect ratio kept.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // A 1000x1000 picture in a 1920x1080 cover is fitted to 1080x1080 and starts at x 420, y 0;
    // the strips beside it show the background.
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

void ScreenCover::paintEvent(QPaintEvent*) {
    // Painted whole or in part, each pixel comes out the same: the painter clips to the part.
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (picture_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target(), picture_);
}

ScreenCovers::ScreenCovers(QWidget& appWindow)
    : appWindow_(&appWindow) {
    // Screens that come, go or change during a break are covered or uncovered at once; a burst
    // of changes (a monitor being set up) is handled once.
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(50);
    QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { followScreens(); });
    // start() on a running timer begins the wait anew, so changes at 0, 30 and 60 ms lead to one
    // run at about 110 ms.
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
    // The timer serves as the context object here: it is a member, so these connections end with
    // it and no lambda runs on a destroyed manager.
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
    // QRect::right() is the last pixel inside, hence the + 1. With a work area from 0 to 1919 and
    // a frame 400 wide, x is at most 1520. A frame wider than the area keeps its left edge at the
    // area's, since the outer max wins.
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        appWindow_->move(x, y);
}

void ScreenCovers::coverOtherScreens() {
    // Starts afresh, without the covers or picture of an earlier break. It also clears covering_,
    // so the flag can be set only after it.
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
    // The guarded pointer turns null when Qt deletes a screen. A cover also goes when the app
    // window has moved onto its screen.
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
        // Given before the first show, so the first paint already has it; with no picture stored
        // yet the cover shows the plain background.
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
    const qint64 width = args.value(QStringLiteral("width")).toLongLong();
    const qint64 height = args.value(QStringLiteral("height")).toLongLong();
    // A missing or non-numeric size reads as 0 and is refused here. The upper limit keeps the int
    // casts and the row length below in range.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw PlatformError(QStringLiteral("bad_picture"),
                            QStringLiteral("width and height must be 1 to 16384"));
    if (args.contains(QStringLiteral("patches")))
        return patchMirror(args, QSize(int(width), int(height)));
    const QByteArray pixels = args.value(QStringLiteral("pixels")).toByteArray();
    if (qint64(pixels.size()) != width * height * 4)
        throw PlatformError(QStringLiteral("bad_picture"),
                            QStringLiteral("pixels must hold width x height x 4 bytes"));
    const QRgb rgb = QRgb(args.value(QStringLiteral("background")).toLongLong() & 0xFFFFFF);
    background_ = QColor::fromRgb(rgb | 0xFF000000u);
    // A deep copy: the call's bytes go away when it returns.
    picture_ = QImage(reinterpret_cast<const uchar*>(pixels.constData()), int(width), int(height),
                      int(width) * 4, QImage::Format_RGBA8888)
                   .copy();
    for (const auto& cover : covers_)
        cover->setPicture(picture_, background_);
    return answer();
}

QVariantMap ScreenCovers::patchMirror(const QVariantMap& args, QSize size) {
    if (picture_.size() != size)
        return answer(/*whole=*/true);
    struct Patch {
        QRect rect;
        QByteArray pixels;
    };
    // Every patch is checked before anything is changed, so one bad patch leaves the picture and
    // background as they were.
    std::vector<Patch> patches;
    const QRect bounds(QPoint(0, 0), size);
    for (const QVariant& item : args.value(QStringLiteral("patches")).toList()) {
        const QVariantMap patch = item.toMap();
        const QRect rect(patch.value(QStringLiteral("x")).toInt(),
                         patch.value(QStringLiteral("y")).toInt(),
                         patch.value(QStringLiteral("width")).toInt(),
                         patch.value(QStringLiteral("height")).toInt());
        const QByteArray pixels = patch.value(QStringLiteral("pixels")).toByteArray();
        if (rect.isEmpty() || !bounds.contains(rect) ||
            qint64(pixels.size()) != qint64(rect.width()) * rect.height() * 4)
            throw PlatformError(QStringLiteral("bad_picture"),
                                QStringLiteral("a patch must lie inside the picture and hold "
                                               "width x height x 4 bytes"));
        patches.push_back({rect, pixels});
    }
    const QRgb rgb = QRgb(args.value(QStringLiteral("background")).toLongLong() & 0xFFFFFF);
    background_ = QColor::fromRgb(rgb | 0xFF000000u);
    if (patches.empty()) {
        // With no patches only the background can differ, and covers that already have it are not
        // repainted.
        for (const auto& cover : covers_)
            if (cover->background() != background_)
                cover->setPicture(picture_, background_);
        return answer();
    }
    // Changed in place: with the covers' shares let go, the picture is not copied whole.
    for (const auto& cover : covers_)
        cover->dropPicture();
    QRegion changed;
    for (const Patch& patch : patches) {
        const int rowBytes = patch.rect.width() * 4;
        // Patch rows are packed end to end while the picture's are longer, so each row is copied
        // alone. For a patch at x 3 and 10 wide, row 2 takes 40 bytes from offset 80 to byte 12 of
        // its line. Where patches overlap, the later one wins.
        for (int row = 0; row < patch.rect.height(); ++row)
            std::memcpy(picture_.scanLine(patch.rect.y() + row) + patch.rect.x() * 4,
                        patch.pixels.constData() + qsizetype(row) * rowBytes, rowBytes);
        changed += patch.rect;
    }
    for (const auto& cover : covers_)
        cover->setPicture(picture_, background_, changed);
    return answer();
}

QVariantMap ScreenCovers::answer(bool whole) const {
    QSize wanted;
    // The largest width and the largest height are taken separately, in device pixels: covers of
    // 1920x1080 and 1000x1200 at ratio 1 ask for 1920x1200. Without covers the size stays at -1,
    // which the map turns into 0.
    for (const auto& cover : covers_)
        wanted = wanted.expandedTo(cover->size() * cover->devicePixelRatioF());
    QVariantMap map{{QStringLiteral("width"), wanted.width() > 0 ? wanted.width() : 0},
                    {QStringLiteral("height"), wanted.height() > 0 ? wanted.height() : 0},
                    {QStringLiteral("shown"), !covers_.empty()}};
    if (whole)
        map.insert(QStringLiteral("whole"), true);
    return map;
}

void registerScreensHandler(MethodChannelRegistry& host, std::shared_ptr<ScreenCovers> covers) {
    // The captured shared pointer keeps the manager alive for as long as the handler is held.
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
