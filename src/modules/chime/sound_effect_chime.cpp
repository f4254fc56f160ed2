// The chime's audio back-end on Qt Multimedia, loaded by the program when it first plays.
#include "platform/linux/chime_backend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace kibu {
namespace {

class SoundEffectChime final : public ChimeBackend {
public:
    explicit SoundEffectChime(const QString& source) : source_(source) {}

    bool play() override {
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        if (!effect_) {
            effect_ = std::make_unique<QSoundEffect>();
            effect_->setSource(source_.startsWith(QLatin1Char(':'))
                                   ? QUrl(QStringLiteral("qrc") + source_)
                                   : QUrl::fromLocalFile(source_));
        }
        if (effect_->status() == QSoundEffect::Error)
            return false;
        // Playing before the file has loaded is queued by the effect itself.
        effect_->play();
        return true;
    }

private:
    QString source_;
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace
} // namespace kibu

extern "C" Q_DECL_EXPORT kibu::ChimeBackend* kibu_create_chime_backend(const QString& source) {
    return new kibu::SoundEffectChime(source);
}
