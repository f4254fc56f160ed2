#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

namespace kibu {

// Plays the bundled chime. The sound effect (and with it the audio back-end) is made on the
// first play, so a user with sounds off never loads it.
class ChimePlayer {
public:
    explicit ChimePlayer(QString resource = QStringLiteral(":/assets/sounds/chime.wav"));
    ~ChimePlayer();
    ChimePlayer(const ChimePlayer&) = delete;
    ChimePlayer& operator=(const ChimePlayer&) = delete;

    // False when there is no chime to play or no audio output.
    bool play();

private:
    QString resource_;
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace kibu
