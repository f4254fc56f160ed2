#pragma once

#include "core/timer_source.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace kibu {

// Plays an exercise's frame strip, found by name among the program's assets, three frames a
// second; without a strip, or with one that cannot be decoded, it shows its fallback instead.
class ExerciseFrames : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 333;
    // Rows of screen pixels in each band of a scaled frame (see scaleBands).
    static constexpr int kBandRows = 48;

    struct Strip {
        int frames = 0;
        QString path;
        bool operator==(const Strip&) const = default;
    };

    // Takes the fallback as its child. Tests hand in an asset list and the folder that holds
    // the files in place of the program's embedded assets, and a timer source.
    struct Source {
        QStringList assets;
        QString root; // prefix of an asset path that gives its file
        TimerSource* timers = nullptr;
    };
    ExerciseFrames(QString exerciseId, QWidget* fallback, int maxSide, QWidget* parent = nullptr,
                   std::optional<Source> source = std::nullopt);
    ~ExerciseFrames() override;

    // For each frame of a strip, the part (in the frame's own pixels) that differs from the
    // frame before it; empty where nothing moves.
    static std::vector<QRect> changedParts(const QImage& strip, int frames);
    // The first asset "assets/exercises/frames/<id>_<N>f.png" with N above 0.
    static std::optional<Strip> findStrip(const QStringList& assets, const QString& id);

    const QString& exerciseId() const { return id_; }
    const std::optional<Strip>& strip() const { return strip_; }
    bool isReady() const { return ready_; }
    int frame() const { return frame_; }
    double aspect() const { return aspect_; }
    bool showsFallback() const { return ready_ && !strip_; }
    QWidget* fallback() const { return fallback_; }
    // A new bound for the strip's longer side (a screen that shrinks its content).
    void setMaxSide(int maxSide);
    // Rounds the corners of the widget's rectangle: the picture's, and the fallback's by a mask.
    void setCornerRadius(qreal radius);
    // Where the frame is drawn inside the widget.
    QRectF frameBox() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void load();
    void measure();
    void startTimer();
    void syncFallback();
    // Draws the frame on show into bands_ at pixels; only: the part of it to draw again, in
    // those pixels (none: all of it).
    void scaleBands(QSize pixels, const std::optional<QRegion>& only = std::nullopt);
    // The pixels to draw again for a part of the strip's frame that changed.
    QRegion movedPixels(QRect part, QSize pixels) const;
    QPainterPath roundedOutline(QSizeF size, qreal scale) const;

    QString id_;
    QWidget* fallback_;
    int maxSide_;
    qreal radius_ = 0;
    std::optional<Source> source_;
    TimerSource* timers_;
    bool loaded_ = false;
    std::optional<Strip> strip_;
    bool ready_ = false;
    int frame_ = 0;
    double aspect_ = 0;
    QImage image_;
    std::vector<QRect> changes_;
    // The current frame at its size on screen, in bands from the top.
    std::vector<QImage> bands_;
    int bandsFrame_ = -1;
    QSize bandsSize_;
    std::unique_ptr<TimerHandle> timer_;
};

} // namespace kibu
