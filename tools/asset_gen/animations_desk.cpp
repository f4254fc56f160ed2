// The companion at its desk: typing, blinking in its seat, a coffee, getting tired.
#include "animations.h"
#include "character.h"
#include "props.h"

namespace kibu::art {
namespace {

// Desk scenes share one layout: the figure sits behind a desk whose top is at row 36.
constexpr int kDeskTop = 36;

Figure seated(int x, const Stage& s) {
    Figure f;
    f.x = x;
    f.y = s.floorY();
    f.legs = Legs::none;
    f.arms = false;
    // Hands resting on the desk.
    f.left = {1, 6, Hand::fist};
    f.right = {0, 6, Hand::fist};
    return f;
}

} // namespace

Frames typingFrames(const Stage& s) {
    Frames out;
    // Fingers come down in turn while the line on the screen grows.
    const int leftLift[4] = {0, 2, 0, 2};
    for (int k = 0; k < 4; ++k) {
        Canvas c = s.blank();
        Figure f = seated(1, s);
        f.face = {Eyes::right, Mouth::small};
        f.left = {0, 6 - leftLift[k], Hand::fist};
        f.right = {1, 4 + leftLift[k], Hand::fist};
        drawFigure(c, f);
        drawDesk(c, 1, s.cols - 2, kDeskTop);
        drawMonitor(c, 20, kDeskTop - 12, 11, 3, 2 + 2 * k);
        drawKeyboard(c, 2, kDeskTop - 1, 17);
        drawArms(c, f);
        out.push_back(c);
    }
    return out;
}

Frames seatedBlinkFrames(const Stage& s) {
    Frames out;
    for (int k = 0; k < 2; ++k) {
        Canvas c = s.blank();
        Figure f = seated(2, s);
        f.face = {k == 0 ? Eyes::open : Eyes::blink, Mouth::smile};
        drawFigure(c, f);
        drawDesk(c, 1, s.cols - 2, kDeskTop);
        drawMonitor(c, 21, kDeskTop - 12, 12, 4, 5);
        drawArms(c, f);
        out.push_back(c);
    }
    return out;
}

Frames coffeeFrames(const Stage& s) {
    Frames out;
    // Where the mug is in each frame, and the face: reach, lift, three sips, lower, rest.
    struct Beat {
        int mx, my;
        Eyes eyes;
        Mouth mouth;
        bool steam;
        bool heart;
    };
    const int mouthX = 3 + 8, mouthY = 13 + 12;
    const Beat beats[8] = {
        {20, kDeskTop - 6, Eyes::right, Mouth::smile, true, false},
        {18, kDeskTop - 9, Eyes::open, Mouth::small, true, false},
        {mouthX, mouthY, Eyes::blink, Mouth::sip, false, false},
        {mouthX, mouthY, Eyes::happy, Mouth::sip, false, false},
        {mouthX, mouthY, Eyes::happy, Mouth::sip, false, false},
        {18, kDeskTop - 9, Eyes::happy, Mouth::grin, true, true},
        {20, kDeskTop - 6, Eyes::happy, Mouth::smile, true, true},
        {20, kDeskTop - 6, Eyes::open, Mouth::smile, true, false},
    };
    for (int k = 0; k < 8; ++k) {
        const Beat& b = beats[k];
        Canvas c = s.blank();
        Figure f = seated(3, s);
        f.face = {b.eyes, b.mouth};
        drawFigure(c, f);
        drawDesk(c, 1, s.cols - 2, kDeskTop);
        drawMonitor(c, 29, kDeskTop - 12, 14, 4, 6);
        // The hand holds the mug from behind; on the desk it rests beside it.
        const bool held = b.my < kDeskTop - 6;
        f.right = held ? Arm{b.mx + 4 - rightShoulderX(f), b.my + 2 - shoulderY(f), Hand::fist}
                       : Arm{b.mx - 2 - rightShoulderX(f), kDeskTop - 2 - shoulderY(f), Hand::fist};
        drawArms(c, f);
        drawMug(c, b.mx, b.my);
        if (b.steam)
            drawSteam(c, b.mx + 1, b.my - 5, k);
        if (b.heart)
            drawHeart(c, 22, 9 - (k - 5));
        out.push_back(c);
    }
    return out;
}

Frames tiredFrames(const Stage& s) {
    Frames out;
    // The head sinks lower and lower, jerks back up, and starts to sink again.
    struct Beat {
        int headDy;
        Eyes eyes;
        Mouth mouth;
        bool sweat;
        int z; // -1: no "z"
    };
    const Beat beats[6] = {
        {0, Eyes::sleepy, Mouth::flat, false, -1}, {1, Eyes::sleepy, Mouth::flat, false, -1},
        {2, Eyes::blink, Mouth::small, false, 0},  {3, Eyes::blink, Mouth::small, false, 1},
        {0, Eyes::wide, Mouth::open, true, -1},    {0, Eyes::sleepy, Mouth::wobble, true, -1},
    };
    for (int k = 0; k < 6; ++k) {
        const Beat& b = beats[k];
        Canvas c = s.blank();
        Figure f = seated(4, s);
        f.face = {b.eyes, b.mouth, false, false, b.sweat, true};
        f.headDy = b.headDy;
        drawFigure(c, f);
        drawDesk(c, 1, s.cols - 2, kDeskTop);
        // A tall stack of papers, and the monitor.
        Canvas stack(c.width(), c.height());
        stack.rect(23, kDeskTop - 10, 5, 10, 'w');
        for (int i = 0; i < 10; i += 2)
            stack.rect(23, kDeskTop - 10 + i, 5, 1, 'x');
        stack.outline();
        c.over(stack);
        drawMonitor(c, 29, kDeskTop - 12, 13, 4, 8);
        if (b.z >= 0)
            drawZ(c, 20, 8 - 2 * b.z, b.z);
        f.left = {2, 6 - (b.headDy > 1 ? 0 : 1), Hand::fist};
        drawArms(c, f);
        out.push_back(c);
    }
    return out;
}

} // namespace kibu::art
