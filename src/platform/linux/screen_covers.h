#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

namespace kibu {

class MethodChannelRegistry;

// A frameless, always-on-top, full-screen window on one screen that paints the latest mirror
// picture, scaled to fit, over the background colour.
class ScreenCover : public QWidget {
public:
    explicit ScreenCover(QScreen* screen);
    // changed: the parts of the picture that are new, in its pixels; none: all of it.
    void setPicture(const QImage& picture, const QColor& background,
                    const QRegion& changed = QRegion());
    // Lets go of the picture without painting, so that its owner can change it in place.
    void dropPicture() { picture_ = QImage(); }
    const QImage& picture() const { return picture_; }
    QColor background() const { return background_; }
    QScreen* coveredScreen() const { return screen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF target() const;

    QPointer<QScreen> screen_;
    QImage picture_;
    QColor background_{0xFF, 0xF7, 0xE6};
};

// The Linux side of "kibu/screens": keeps the app window inside its screen's work area and
// covers every other screen during a break.
class ScreenCovers {
public:
    explicit ScreenCovers(QWidget& appWindow);
    ~ScreenCovers();

    void clampToScreen();
    void coverOtherScreens();
    void uncoverScreens();
    // Checks and shows a picture, or patches ("patches": a list of {"x", "y", "width",
    // "height", "pixels"}) over the picture shown, of the "width" and "height" given; answers
    // {"width", "height", "shown"}, and "whole": true when it holds no such picture to patch.
    // Throws PlatformError when the arguments do not describe a picture or patches inside it.
    QVariantMap updateMirror(const QVariant& arguments);

    const std::vector<std::unique_ptr<ScreenCover>>& covers() const { return covers_; }
    const QImage& picture() const { return picture_; }
    // Brings the covers in line with the screens there are now; done on its own during a break
    // whenever a screen comes, goes or changes.
    void followScreens();

private:
    QVariantMap answer(bool whole = false) const;
    QVariantMap patchMirror(const QVariantMap& args, QSize size);

    QPointer<QWidget> appWindow_;
    std::vector<std::unique_ptr<ScreenCover>> covers_;
    QImage picture_;
    QColor background_{0xFF, 0xF7, 0xE6};
    bool covering_ = false;
    QTimer refreshTimer_;
};

// Registers "kibu/screens" over covers; the covers object must outlive the registry's use.
void registerScreensHandler(MethodChannelRegistry& host, std::shared_ptr<ScreenCovers> covers);

} // namespace kibu
