#include "platform/linux/chime_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kibu {

ChimePlayer::ChimePlayer(QString resource) : resource_(std::move(resource)) {}

ChimePlayer::~ChimePlayer() = default;

bool ChimePlayer::play() {
    if (!QFile::exists(resource_))
        return false;
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(resource_.startsWith(QLatin1Char(':'))
                               ? QUrl(QStringLiteral("qrc") + resource_)
                               : QUrl::fromLocalFile(resource_));
    }
    if (effect_->status() == QSoundEffect::Error)
        return false;
    // Playing before the file has loaded is queued by the effect itself.
    effect_->play();
    return true;
}

} // namespace kibu
