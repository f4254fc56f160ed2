// The companion with props: paused, lunch, sleep, the wrist watch, water, the three break
// modes, the streak flame and the still portraits.
#include "animations.h"
#include "character.h"
#include "props.h"

namespace kibu::art {
namespace {

// Puts the figure's feet on the floor at head-box column x; the other fields keep their defaults
// until the caller changes them.
Figure standing(const Stage& s, int x) {
    Figure f;
    f.x = x;
    f.y = s.floorY();
    return f;
}

} // namespace

Frames pausedFrames(const Stage& s) {
    Frames out;
    // A pause badge floats beside the companion, who leans on it, at ease.
    const int bob[6] = {0, -1, -2, -1, 0, 1};
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, 2);
        f.face = {k == 4 ? Eyes::blink : Eyes::happy, Mouth::smile};
        const int by = 15 + bob[k];
        // Arm offsets count from the shoulder, so subtracting shoulderY(f) turns a canvas row into
        // an offset. At k = 2 the badge sits at row 13 and the hand follows it to row 20.
        f.right = {7, by + 7 - shoulderY(f), Hand::open, true};
        f.left = {-2, 5, Hand::fist};
        // The arms are held back from drawFigure and drawn after the badge, which puts the hand in
        // front of it.
        f.arms = false;
        drawFigure(c, f);
        drawPauseBadge(c, 22, by, 15);
        drawArms(c, f);
        out.push_back(c);
    }
    return out;
}

Frames lunchboxFrames(const Stage& s) {
    Frames out;
    // A rice ball travels from the lunch box to the mouth; then chewing, then a happy face.
    struct Beat {
        int hx, hy; // the right hand
        Eyes eyes;
        Mouth mouth;
        bool ball;
    };
    // The box, the mouth and the hand positions are all derived from this one figure, so moving it
    // moves the whole scene together.
    Figure base = standing(s, s.centreX());
    const int boxX = base.x + 3, boxY = base.y + 20;
    const int mouthX = base.x + 9, mouthY = base.y + 14;
    const Beat beats[8] = {
        {boxX + 10, boxY + 1, Eyes::down, Mouth::smile, true},
        {boxX + 12, boxY - 4, Eyes::open, Mouth::small, true},
        {mouthX + 3, mouthY + 1, Eyes::open, Mouth::open, true},
        {mouthX + 1, mouthY, Eyes::blink, Mouth::open, true},
        {boxX + 12, boxY - 1, Eyes::happy, Mouth::chew, false},
        {boxX + 12, boxY - 1, Eyes::happy, Mouth::smile, false},
        {boxX + 12, boxY - 1, Eyes::happy, Mouth::chew, false},
        {boxX + 11, boxY + 1, Eyes::happy, Mouth::grin, false},
    };
    for (int k = 0; k < 8; ++k) {
        const Beat& b = beats[k];
        Canvas c = s.blank();
        Figure f = base;
        f.face = {b.eyes, b.mouth};
        f.arms = false;
        // The left hand keeps hold of the box in all eight frames; only the right hand follows the
        // beats.
        f.left = {boxX - leftShoulderX(f), boxY + 4 - shoulderY(f), Hand::fist};
        f.right = {b.hx - rightShoulderX(f), b.hy - shoulderY(f), Hand::fist};
        drawFigure(c, f);
        drawLunchbox(c, boxX, boxY);
        drawArms(c, f);
        if (b.ball)
            drawRiceBall(c, b.hx - 2, b.hy - 4);
        // The heart rises one row a frame, from f.y - 3 at k = 5 to f.y - 5 at k = 7.
        if (k >= 5)
            drawHeart(c, f.x + 17, f.y - 3 - (k - 5));
        out.push_back(c);
    }
    return out;
}

// Layers go from back to front: futon, pillow, head, blanket. Each piece of bedding gets its own
// canvas, so outline() traces that shape alone before it is laid over the scene.
Frames sleepingFrames(const Stage& s) {
    Frames out;
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        // A futon on the floor, a pillow, and the sleeper under a blanket.
        Canvas bed(c.width(), c.height());
        bed.rect(2, 33, s.cols - 4, 5, 'W');
        bed.rect(2, 37, s.cols - 4, 1, 'x');
        bed.outline();
        c.over(bed);
        Canvas pillow(c.width(), c.height());
        pillow.ellipse(2, 24, 19, 10, 'x');
        pillow.outline();
        c.over(pillow);
        drawHead(c, 3, 19, {Eyes::blink, Mouth::small});
        const int breath = (k == 2 || k == 3) ? 1 : 0;
        Canvas blanket(c.width(), c.height());
        // Breathing in lifts the top from row 25 to 24 and raises the height from 14 to 16; the
        // feet and the fold move up by the same row.
        blanket.ellipse(15, 25 - breath, 33, 14 + 2 * breath, 'p');
        blanket.rect(15, 32, 33, 3, 'p');
        blanket.ellipse(41, 23 - breath, 8, 10, 'p'); // the feet make a bump
        blanket.rect(15, 28 - breath, 2, 6, 'P');
        for (int i = 20; i < 46; i += 6)
            blanket.rect(i, 31, 3, 1, 'P');
        blanket.outline();
        c.over(blanket);
        // Zs rise one after another.
        const int shown = k / 2 + 1;
        const int drift = k % 2;
        if (shown >= 1)
            drawZ(c, 22, 14 - drift, 0);
        if (shown >= 2)
            drawZ(c, 27, 8 - drift, 1);
        if (shown >= 3)
            drawZ(c, 33, 2 - drift + 1, 2);
        out.push_back(c);
    }
    return out;
}

Frames wristTapFrames(const Stage& s) {
    Frames out;
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, 3);
        f.face = {k % 3 == 2 ? Eyes::blink : Eyes::down, Mouth::flat};
        // The left forearm comes up across the belly; the right hand taps the watch on it.
        const bool tap = k % 2 == 1;
        f.left = {7, 4, Hand::fist};
        // On odd frames the hand comes down two rows, from -1 to 1, to meet the watch.
        f.right = {-4, tap ? 1 : -1, Hand::fist};
        f.arms = false;
        drawFigure(c, f);
        // The arms are drawn in two passes so that the watch can go between them: over the left
        // forearm, under the tapping hand. Each pass works on a copy with the other hand hidden,
        // leaving f unchanged.
        Figure watchArm = f;
        watchArm.right = {0, 0, Hand::hidden};
        drawArms(c, watchArm);
        drawWatch(c, f.x + 6, f.y + 17);
        Figure tapArm = f;
        tapArm.left = {0, 0, Hand::hidden};
        drawArms(c, tapArm);
        // An alarm clock rattles beside it.
        const int shake = k % 2 ? 1 : -1;
        // The clock jumps between columns 25 and 27, moving right on the frames where the hand
        // taps. The rattle marks shift with it.
        drawClock(c, 26 + shake, 10, 0);
        c.blit({"F.", ".F", "F."}, 23 + shake, 8 + 2 * (k % 2));
        c.blit({".F", "F.", ".F"}, 40 + shake, 8 + 2 * (k % 2));
        out.push_back(c);
    }
    return out;
}

Frames waterFrames(const Stage& s) {
    Frames out;
    struct Beat {
        int gx, gy; // the glass's top-left corner
        int level;
        Eyes eyes;
        Mouth mouth;
    };
    Figure base = standing(s, 5);
    const int mouthX = base.x + 8, mouthY = base.y + 12;
    // The level falls 4, 3, 2 while the glass stays at the mouth, and remains at 1 once it is
    // lowered.
    const Beat beats[8] = {
        {base.x + 16, base.y + 17, 5, Eyes::open, Mouth::smile},
        {base.x + 15, base.y + 12, 5, Eyes::open, Mouth::small},
        {mouthX, mouthY, 4, Eyes::blink, Mouth::sip},
        {mouthX, mouthY, 3, Eyes::blink, Mouth::sip},
        {mouthX, mouthY, 2, Eyes::happy, Mouth::sip},
        {base.x + 15, base.y + 12, 1, Eyes::happy, Mouth::grin},
        {base.x + 16, base.y + 17, 1, Eyes::happy, Mouth::grin},
        {base.x + 16, base.y + 17, 1, Eyes::open, Mouth::smile},
    };
    for (int k = 0; k < 8; ++k) {
        const Beat& b = beats[k];
        Canvas c = s.blank();
        Figure f = base;
        f.face = {b.eyes, b.mouth};
        f.arms = false;
        // The hand is placed from the glass, three columns in and four rows down, so it keeps its
        // grip wherever a beat moves the glass.
        f.right = {b.gx + 3 - rightShoulderX(f), b.gy + 4 - shoulderY(f), Hand::fist};
        drawFigure(c, f);
        // The glass in front of the fingers, so its water level stays in view.
        drawArms(c, f);
        drawGlass(c, b.gx, b.gy, b.level);
        if (k >= 5)
            drawSparkle(c, f.x + 19, f.y + 1 - (k - 5), k == 6 ? 1 : 0, 'b');
        out.push_back(c);
    }
    return out;
}

Frames modeEasyFrames(const Stage& s) {
    Frames out;
    // Lounging in a beanbag, humming.
    for (int k = 0; k < 4; ++k) {
        Canvas c = s.blank();
        Canvas bag(c.width(), c.height());
        bag.ellipse(5, 26, 30, 15, 't');
        bag.ellipse(9, 28, 6, 3, 'w');
        bag.outline();
        c.over(bag);
        // This figure sits in the bag, so its row is set directly instead of being taken from the
        // floor as standing() does.
        Figure f;
        f.x = 11;
        f.y = 14 + (k % 2);
        f.legs = Legs::none;
        f.face = {Eyes::happy, Mouth::smile};
        // The head goes centre, right, centre, left, so the last frame leads smoothly back into
        // the first.
        f.headDx = k == 1 ? 1 : k == 3 ? -1 : 0;
        f.left = {-5, 4, Hand::open};
        f.right = {5, 4, Hand::open};
        f.arms = false;
        drawFigure(c, f);
        // The front of the bag is drawn after the figure, to sink the body into it, and before the
        // arms, which stay on top.
        Canvas front(c.width(), c.height());
        front.ellipse(7, 34, 26, 7, 'T');
        front.rect(12, 33, 4, 2, 'W');
        front.rect(24, 33, 4, 2, 'W');
        front.outline();
        c.over(front);
        drawArms(c, f);
        // The first note climbs from row 12 to 9; a second one follows from k = 2, at row 6 and
        // then 5.
        drawNote(c, 31, 12 - k);
        if (k >= 2)
            drawNote(c, 35, 6 - (k - 2));
        out.push_back(c);
    }
    return out;
}

Frames modeMediumFrames(const Stage& s) {
    Frames out;
    // Jogging on the spot: feet and fists take turns, the body bounces.
    for (int k = 0; k < 4; ++k) {
        Figure f = standing(s, s.centreX());
        const bool leftUp = k < 2;
        f.y -= k % 2;
        // The legs go stand, step, stand, stepLeft. The lifted legs fall on the odd frames, the
        // same ones on which the body is a row higher.
        f.legs = k % 2 == 0 ? Legs::stand : leftUp ? Legs::step : Legs::stepLeft;
        f.face = {Eyes::happy, Mouth::open};
        // The two halves of the loop mirror each other: {-3, 0} and {2, 5} become {-2, 5} and {3,
        // 0}.
        f.left = leftUp ? Arm{-3, 0, Hand::fist} : Arm{-2, 5, Hand::fist};
        f.right = leftUp ? Arm{2, 5, Hand::fist} : Arm{3, 0, Hand::fist};
        Canvas c = s.blank();
        drawFigure(c, f);
        out.push_back(c);
    }
    return out;
}

Frames modeHardFrames(const Stage& s) {
    Frames out;
    // Dumbbell curls, one arm after the other, headband on.
    struct Beat {
        int ldx, ldy, rdx, rdy;
        bool sweat;
    };
    // Beats 0 and 2 have one arm raised and the other lowered; 1 and 3 are the halfway pose
    // between them and differ only in the sweat.
    const Beat beats[4] = {{-2, 6, 3, -3, false},
                           {-3, 2, 3, 2, false},
                           {-3, -3, 2, 6, true},
                           {-3, 2, 3, 2, true}};
    for (const Beat& b : beats) {
        Figure f = standing(s, s.centreX());
        f.headband = true;
        f.face = {Eyes::angry, Mouth::grin, true, false, b.sweat};
        // The fourth field is set only while the hand is above the shoulder, which is a negative
        // dy.
        f.left = {b.ldx, b.ldy, Hand::fist, b.ldy < 0};
        f.right = {b.rdx, b.rdy, Hand::fist, b.rdy < 0};
        Canvas c = s.blank();
        drawFigure(c, f);
        // Shoulder plus arm offset gives the hand's place, so the weight follows the curl. It is
        // drawn after the figure to lie over the hand.
        drawDumbbell(c, leftShoulderX(f) + b.ldx + 1, shoulderY(f) + b.ldy + 1);
        drawDumbbell(c, rightShoulderX(f) + b.rdx + 1, shoulderY(f) + b.rdy + 1);
        out.push_back(c);
    }
    return out;
}

Frames streakFrames(const Stage& s) {
    Frames out;
    for (int k = 0; k < 10; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, 1);
        f.face = {k % 5 == 4 ? Eyes::wink : Eyes::happy, Mouth::grin};
        f.right = {6, -11 + (k % 2), Hand::fist, true};
        f.left = {-2, 5, Hand::fist};
        drawFigure(c, f);
        drawFlame(c, 20, 23, k);
        // Sparks float up from the flame.
        c.set(22 + (k * 3) % 7, 20 - (k % 5) * 3, 'y');
        // Both sparks climb three rows a frame and restart every five frames. This one runs two
        // steps ahead: it starts at row 11, reaches 5 at k = 2 and is back at 17 at k = 3, while
        // the other goes from 20 up to 8.
        c.set(24 + (k * 5) % 6, 17 - ((k + 2) % 5) * 3, 'a');
        out.push_back(c);
    }
    return out;
}

Frames portraitFrames(const Stage& s) {
    Frames out;
    // The order here is the frame order of the strip, so inserting a face shifts the index of
    // those after it.
    const Face faces[5] = {{Eyes::open, Mouth::smile},
                           {Eyes::happy, Mouth::grin},
                           {Eyes::wink, Mouth::grin},
                           {Eyes::wide, Mouth::open},
                           {Eyes::sleepy, Mouth::small}};
    for (const Face& face : faces) {
        Canvas c = s.blank();
        Figure f;
        f.x = 1;
        // A fixed row near the top replaces floorY(), so the portrait's place does not depend on
        // the stage height.
        f.y = 2;
        f.face = face;
        f.legs = Legs::none;
        drawFigure(c, f);
        out.push_back(c);
    }
    return out;
}

} // namespace kibu::art
