#pragma once

#include "core/assets/sprite_assets.h"
#include "pixel_canvas.h"

#include <vector>

namespace kibu::art {

// Art pixels are this many device pixels in every strip.
inline constexpr int kSpriteScale = 6;

// The stage of one frame, in art pixels.
struct Stage {
    int cols;
    int rows;
    Canvas blank() const { return Canvas(cols, rows); }
    // Head-box row of a standing figure whose feet rest on the floor.
    int floorY() const { return rows - 3 - 26; }
    // Head-box column that centres a figure.
    int centreX() const { return (cols - 18) / 2; }
};

using Frames = std::vector<Canvas>;

// Every frame of one animation, drawn on its stage.
Frames drawAnimation(SpriteAnimation animation, const Stage& stage);

// The animations, grouped by scene.
Frames typingFrames(const Stage& s);
Frames seatedBlinkFrames(const Stage& s);
Frames coffeeFrames(const Stage& s);
Frames tiredFrames(const Stage& s);

Frames idleFrames(const Stage& s);
Frames yawnFrames(const Stage& s);
Frames waveFrames(const Stage& s);
Frames cheeringFrames(const Stage& s);
Frames celebratingFrames(const Stage& s);
Frames disappointedFrames(const Stage& s);
Frames beckonFrames(const Stage& s);
Frames thumbsUpFrames(const Stage& s);
Frames shrugFrames(const Stage& s);
Frames grumpyFrames(const Stage& s);
Frames thinkingFrames(const Stage& s);

Frames pausedFrames(const Stage& s);
Frames lunchboxFrames(const Stage& s);
Frames sleepingFrames(const Stage& s);
Frames wristTapFrames(const Stage& s);
Frames waterFrames(const Stage& s);
Frames modeEasyFrames(const Stage& s);
Frames modeMediumFrames(const Stage& s);
Frames modeHardFrames(const Stage& s);
Frames streakFrames(const Stage& s);
Frames portraitFrames(const Stage& s);

Frames lookFarFrames(const Stage& s);

} // namespace kibu::art
