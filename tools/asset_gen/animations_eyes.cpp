// The companion resting its eyes: a hand shading them, looking at hills far away while a bird
// crosses the sky.
#include "animations.h"
#include "character.h"
#include "props.h"

namespace kibu::art {

Frames lookFarFrames(const Stage& s) {
    Frames out;
    // The gaze drifts along the horizon and blinks once; the bird glides across.
    struct Beat {
        Eyes eyes;
        int headDx;
    };
    const Beat beats[6] = {
        {Eyes::right, 0}, {Eyes::right, 0}, {Eyes::up, 0},
        {Eyes::blink, 0}, {Eyes::right, 1}, {Eyes::right, 1},
    };
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();

        // Far away: two hills and a sun, small and pale so the companion stays in front.
        Canvas far(c.width(), c.height());
        far.ellipse(s.cols - 11, s.floorY() + 19, 9, 8, 't');
        far.ellipse(s.cols - 18, s.floorY() + 21, 9, 6, 'T');
        far.rect(s.cols - 18, s.floorY() + 25, 16, 2, 'T');
        far.ellipse(s.cols - 8, 4, 5, 5, 'y');
        far.outline();
        c.over(far);
        // The bird: a small "v" moving right.
        Canvas bird(c.width(), c.height());
        bird.blit({"N.N", ".N."}, s.cols - 21 + 2 * k, 12 - (k % 2));
        bird.outline();
        c.over(bird);

        Figure f;
        f.x = 3;
        f.y = s.floorY();
        f.headDx = beats[k].headDx;
        f.face = {beats[k].eyes, Mouth::small};
        f.arms = false;
        drawFigure(c, f);
        // The right hand flat above the eyes, shading them.
        f.right = {f.x + 13 - rightShoulderX(f), f.y + 6 - shoulderY(f), Hand::open};
        f.left = {-2, 5, Hand::fist};
        drawArms(c, f);
        out.push_back(c);
    }
    return out;
}

} // namespace kibu::art
