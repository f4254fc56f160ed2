#include "presentation/common/exercise_video.h"

#include "presentation/common/asset_manifest.h"

#include <cmath>

namespace kibu {

ExerciseVideo::ExerciseVideo(QString asset, QWidget* fallback, double aspectRatio, QWidget* parent,
                             std::optional<QStringList> assets)
    : QWidget(parent)
    , asset_(std::move(asset))
    , fallback_(fallback)
    , aspectRatio_(aspectRatio > 0 ? aspectRatio : 1.0)
    , assets_(std::move(assets)) {
    if (fallback_)
        fallback_->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::optional<QString> ExerciseVideo::chooseClip(const QStringList& assets, const QString& asset) {
    if (assets.contains(asset))
        return asset;
    const QString demo = QStringLiteral("assets/exercises/demo.mp4");
    if (assets.contains(demo))
        return demo;
    return std::nullopt;
}

int ExerciseVideo::heightForWidth(int width) const {
    return int(std::lround(width / aspectRatio_));
}

QSize ExerciseVideo::sizeHint() const {
    const int w = fallback_ ? std::max(fallback_->sizeHint().width(), 320) : 320;
    return {w, heightForWidth(w)};
}

void ExerciseVideo::resizeEvent(QResizeEvent*) {
    if (!fallback_)
        return;
    // The fallback keeps the clip's proportions, centred in whatever room there is.
    int w = width(), h = heightForWidth(w);
    if (h > height()) {
        h = height();
        w = int(std::lround(h * aspectRatio_));
    }
    fallback_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void ExerciseVideo::showEvent(QShowEvent*) {
    if (loaded_)
        return;
    loaded_ = true;
    // What is drawn is only the fallback, so a clip would be decoded for nobody to see: the
    // choice is kept, no player is made.
    chosen_ = chooseClip(assets_ ? *assets_ : embeddedAssets(), asset_);
}

} // namespace kibu
