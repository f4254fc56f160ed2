/*
 * Draws an icon from the images in one file, scaled to the size asked for. Both paint and pixmap
 * go through forSize, which reads the file for a size it has not met, picks a source image, scales
 * it and keeps the result. The list of sizes in the file is filled by forSize or availableSizes,
 * whichever runs first. A file that gives no image leaves null pixmaps, kept like the others.
 */
#include "platform/linux/tray_frame_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace kibu {
namespace {

// Reads before it jumps, as the reader starts on the first image. An image that fails to decode is
// left out and the rest are still tried.
std::vector<QImage> readAll(const QString& file) {
    std::vector<QImage> images;
    QImageReader reader(file);
    do {
        QImage image = reader.read();
        if (!image.isNull())
            images.push_back(std::move(image));
    } while (reader.jumpToNextImage());
    return images;
}

class TrayFrameEngine final : public QIconEngine {
public:
    explicit TrayFrameEngine(QString file) : file_(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // On a screen with ratio 2, a 22x22 rect asks for a 44x44 pixmap, drawn back into the
        // 22x22 rect at full sharpness.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap& image = forSize(rect.size() * ratio);
        if (!image.isNull())
            painter->drawPixmap(rect, image);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return forSize(size); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side}; // the frames are square
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        if (!sizes_)
            remember(readAll(file_));
        return *sizes_;
    }
    // The copy takes the kept pixmaps along, so it need not scale those sizes again.
    QIconEngine* clone() const override { return new TrayFrameEngine(*this); }
    QString key() const override { return QStringLiteral("KibuTrayFrame"); }
    bool isNull() override { return file_.isEmpty(); }

private:
    // Kept per size: an X11 tray asks for one, a StatusNotifier host for each available size.
    const QPixmap& forSize(QSize size) {
        for (const auto& [madeFor, image] : scaled_)
            if (madeFor == size)
                return image;
        const std::vector<QImage> images = readAll(file_);
        if (!sizes_)
            remember(images);
        // The smallest image at least as large, else the largest: drawn down, not blown up.
        const QImage* best = nullptr;
        const auto covers = [&size](const QImage* image) {
            return image && image->width() >= size.width() && image->height() >= size.height();
        };
        // With 16, 32 and 64 in the file, a request for 22 takes 16 first, then 32, which covers
        // it, and passes over the wider 64. A request for 100 ends at 64.
        for (const QImage& image : images) {
            if (!best || (covers(&image) && (!covers(best) || image.width() < best->width())) ||
                (!covers(&image) && !covers(best) && image.width() > best->width()))
                best = &image;
        }
        QPixmap made;
        if (best && !size.isEmpty())
            made = QPixmap::fromImage(best->size() == size
                                          ? *best
                                          : best->scaled(size, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
        // Filed under the size asked for, as keeping the aspect ratio can make the pixmap smaller
        // than that.
        scaled_.emplace_back(size, std::move(made));
        return scaled_.back().second;
    }

    void remember(const std::vector<QImage>& images) {
        // Set even when there are no images, so that availableSizes does not read the file again.
        sizes_.emplace();
        for (const QImage& image : images)
            sizes_->append(image.size());
    }

    QString file_;
    std::optional<QList<QSize>> sizes_;
    // A std::deque: what forSize returned stays where it is when another size is added.
    std::deque<std::pair<QSize, QPixmap>> scaled_;
};

} // namespace

QIcon trayFrameIcon(const QString& file) {
    return QIcon(new TrayFrameEngine(file));
}

} // namespace kibu
