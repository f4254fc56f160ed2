#pragma once

#include <QString>

namespace kibu {

// What plays the chime: Qt Multimedia behind a module of its own (src/modules/chime), loaded
// by ChimePlayer with the first chime, so the audio stack is not in memory all day for a
// sound that plays a few times a day (or never, with sounds off).
class ChimeBackend {
public:
    virtual ~ChimeBackend() = default;
    // False when there is no audio output or the sound cannot be read.
    virtual bool play() = 0;
};

// The module's one entry point: a back-end for the sound at `source` (a file or a ":/" resource
// of the program), owned by the caller.
using CreateChimeBackend = ChimeBackend* (*)(const QString& source);
inline constexpr char kCreateChimeBackend[] = "kibu_create_chime_backend";

} // namespace kibu
