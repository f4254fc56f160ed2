#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace kibu {

class ChimeBackend;

// Plays the bundled chime. The audio back-end (a module linked to Qt Multimedia) is loaded on
// the first play, so a user with sounds off never loads it and nobody carries it between breaks.
class ChimePlayer {
public:
    explicit ChimePlayer(QString resource = QStringLiteral(":/assets/sounds/chime.wav"),
                         QStringList moduleDirs = defaultModuleDirs());
    ~ChimePlayer();
    ChimePlayer(const ChimePlayer&) = delete;
    ChimePlayer& operator=(const ChimePlayer&) = delete;

    // False when there is no chime to play, no back-end or no audio output.
    bool play();

    // Where an installed Kibu keeps its modules, then the program's own folder (a build tree).
    static QStringList defaultModuleDirs();

private:
    QString resource_;
    QStringList moduleDirs_;
    std::unique_ptr<ChimeBackend> backend_;
    bool loadFailed_ = false;
};

} // namespace kibu
