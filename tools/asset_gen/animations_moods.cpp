// The companion standing: moods and gestures.
#include "animations.h"
#include "character.h"
#include "props.h"

namespace kibu::art {
namespace {

Figure standing(const Stage& s, int x) {
    Figure f;
    f.x = x;
    f.y = s.floorY();
    return f;
}

// One frame of a standing figure with nothing else on stage.
Canvas pose(const Stage& s, const Figure& f) {
    Canvas c = s.blank();
    drawFigure(c, f);
    return c;
}

} // namespace

Frames idleFrames(const Stage& s) {
    Frames out;
    for (int k = 0; k < 2; ++k) {
        Figure f = standing(s, s.centreX());
        f.face = {Eyes::open, Mouth::smile};
        // Breathing: the head and hands settle one pixel.
        f.headDy = k;
        f.left.dy += k;
        f.right.dy += k;
        out.push_back(pose(s, f));
    }
    return out;
}

Frames yawnFrames(const Stage& s) {
    Frames out;
    struct Beat {
        int armDx, armDy;
        Hand hand;
        Eyes eyes;
        Mouth mouth;
        bool tear;
    };
    // Arms go up into a big stretch with a yawn, then come back down, still sleepy.
    const Beat beats[6] = {
        {-2, 5, Hand::fist, Eyes::sleepy, Mouth::small, false},
        {-6, -3, Hand::open, Eyes::blink, Mouth::open, false},
        {-7, -10, Hand::open, Eyes::blink, Mouth::yawn, false},
        {-7, -11, Hand::open, Eyes::blink, Mouth::yawn, true},
        {-6, -3, Hand::open, Eyes::sleepy, Mouth::open, true},
        {-2, 5, Hand::fist, Eyes::sleepy, Mouth::smile, false},
    };
    for (const Beat& b : beats) {
        Figure f = standing(s, s.centreX());
        f.face = {b.eyes, b.mouth, true, b.tear};
        f.left = {b.armDx, b.armDy, b.hand};
        f.right = {-b.armDx, b.armDy, b.hand};
        f.armsBehindHead = b.armDy < 0;
        f.headDy = b.armDy < -5 ? -1 : 0;
        out.push_back(pose(s, f));
    }
    return out;
}

Frames waveFrames(const Stage& s) {
    Frames out;
    // The right hand swings back and forth above the shoulder.
    const int swing[6] = {4, 5, 6, 6, 5, 4};
    for (int k = 0; k < 6; ++k) {
        Figure f = standing(s, 1);
        f.face = {k % 3 == 2 ? Eyes::happy : Eyes::open, Mouth::grin};
        f.right = {swing[k], -12, Hand::open, true};
        out.push_back(pose(s, f));
    }
    return out;
}

Frames cheeringFrames(const Stage& s) {
    Frames out;
    // Fists pump up and down; on the high beats the whole figure hops.
    const int armDy[6] = {-11, -6, -12, -11, -6, -12};
    const int hop[6] = {0, 0, -2, 0, 0, -2};
    for (int k = 0; k < 6; ++k) {
        Figure f = standing(s, s.centreX());
        f.y += hop[k];
        f.legs = hop[k] ? Legs::jump : Legs::stand;
        f.face = {hop[k] ? Eyes::happy : Eyes::open, Mouth::grin};
        f.left = {-6, armDy[k], Hand::fist};
        f.right = {6, armDy[k], Hand::fist};
        f.armsBehindHead = true;
        out.push_back(pose(s, f));
    }
    return out;
}

Frames celebratingFrames(const Stage& s) {
    Frames out;
    const int jump[8] = {0, -2, -4, -5, -4, -2, 0, 0};
    // Confetti: column, starting row, colour; it falls two rows a frame and wraps around.
    struct Piece {
        int x, y;
        char key;
    };
    const Piece pieces[] = {{2, 2, 'f'},  {7, 10, 'b'},  {12, 0, 'y'}, {17, 6, 'p'},
                            {22, 1, 't'}, {25, 12, 'f'}, {4, 18, 'y'}, {23, 20, 'b'},
                            {10, 14, 'p'}, {19, 16, 'f'}};
    for (int k = 0; k < 8; ++k) {
        Canvas c = s.blank();
        for (const Piece& p : pieces)
            drawConfetti(c, p.x, (p.y + 2 * k) % 24, p.key, k + p.x);
        Figure f = standing(s, s.centreX());
        f.y += jump[k];
        f.legs = jump[k] ? Legs::jump : Legs::stand;
        f.face = {k % 4 == 3 ? Eyes::wink : Eyes::happy, Mouth::grin};
        f.left = {-6, -11 + (k % 2), Hand::open};
        f.right = {6, -11 + ((k + 1) % 2), Hand::open};
        f.armsBehindHead = true;
        drawFigure(c, f);
        // A sparkle twinkles high up, on one side and then the other.
        if (k % 4 < 2)
            drawSparkle(c, 1, 4 + (k % 2), k % 2);
        else
            drawSparkle(c, s.cols - 6, 3 + (k % 2), k % 2);
        out.push_back(c);
    }
    return out;
}

Frames disappointedFrames(const Stage& s) {
    Frames out;
    // Head hangs, a long sigh drifts away.
    const int headDy[6] = {1, 1, 2, 2, 2, 1};
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, s.centreX());
        f.face = {Eyes::sad, Mouth::frown, false, k >= 3};
        f.headDy = headDy[k];
        f.left = {-1, 6, Hand::fist};
        f.right = {1, 6, Hand::fist};
        drawFigure(c, f);
        // Gloom lines gather above the head.
        for (int i = 0; i < 3 && i < k; ++i)
            c.blit({"G", "G", ".", "G", "G"}, f.x + 5 + 4 * i, f.y - 7 + (i % 2));
        out.push_back(c);
    }
    return out;
}

Frames beckonFrames(const Stage& s) {
    Frames out;
    // The right arm reaches out, palm up, and the fingers curl in: "come on over".
    struct Beat {
        int dx, dy;
        Hand hand;
        int lines;
    };
    const Beat beats[6] = {{7, 0, Hand::open, 0},  {9, -1, Hand::open, 1}, {8, -2, Hand::fist, 2},
                           {6, -2, Hand::fist, 2}, {9, -1, Hand::open, 1}, {8, -2, Hand::fist, 2}};
    for (int k = 0; k < 6; ++k) {
        const Beat& b = beats[k];
        Canvas c = s.blank();
        Figure f = standing(s, 5);
        f.face = {k % 3 == 2 ? Eyes::wink : Eyes::happy, Mouth::grin};
        f.right = {b.dx, b.dy, b.hand};
        f.left = {-2, 5, Hand::fist};
        drawFigure(c, f);
        // Little motion arcs beside the hand.
        const int hx = rightShoulderX(f) + b.dx + 4, hy = shoulderY(f) + b.dy - 2;
        if (b.lines >= 1)
            c.blit({"A.", ".A", ".A", "A."}, hx + 1, hy);
        if (b.lines >= 2)
            c.blit({"A.", ".A", ".A", ".A", "A."}, hx + 4, hy - 1);
        out.push_back(c);
    }
    return out;
}

Frames thumbsUpFrames(const Stage& s) {
    Frames out;
    // The thumb comes up beside the chin, then a wink and a sparkle.
    const int armDy[6] = {4, 0, -2, -2, -2, -2};
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, 1);
        f.face = {k >= 3 && k <= 4 ? Eyes::wink : Eyes::happy, Mouth::grin};
        f.right = {5, armDy[k], Hand::thumb};
        drawFigure(c, f);
        if (k >= 3)
            drawSparkle(c, rightShoulderX(f) + 3, shoulderY(f) + armDy[k] - 10, k == 4 ? 1 : 0);
        out.push_back(c);
    }
    return out;
}

Frames shrugFrames(const Stage& s) {
    Frames out;
    // Palms up, shoulders up, eyebrows up: who knows?
    struct Beat {
        int dx, dy, headDy;
        Eyes eyes;
        Mouth mouth;
        bool question;
    };
    const Beat beats[6] = {
        {2, 5, 0, Eyes::open, Mouth::flat, false},  {5, 2, 0, Eyes::up, Mouth::flat, false},
        {7, -1, 1, Eyes::up, Mouth::wobble, true},  {7, -2, 1, Eyes::blink, Mouth::wobble, true},
        {7, -1, 1, Eyes::up, Mouth::wobble, true},  {5, 2, 0, Eyes::open, Mouth::flat, false},
    };
    for (const Beat& b : beats) {
        Canvas c = s.blank();
        Figure f = standing(s, s.centreX());
        f.face = {b.eyes, b.mouth};
        f.headDy = b.headDy;
        f.left = {-b.dx, b.dy, b.dy < 3 ? Hand::open : Hand::fist};
        f.right = {b.dx, b.dy, b.dy < 3 ? Hand::open : Hand::fist};
        drawFigure(c, f);
        if (b.question)
            drawQuestionMark(c, f.x + 16, f.y - 8 + b.headDy, true);
        out.push_back(c);
    }
    return out;
}

Frames grumpyFrames(const Stage& s) {
    Frames out;
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, s.centreX());
        f.face = {Eyes::angry, Mouth::frown, false};
        // Arms folded across the chest, a foot tapping, a little head shake now and then.
        f.left = {-1, 3, Hand::hidden};
        f.right = {1, 3, Hand::hidden};
        f.legs = k % 2 ? Legs::step : Legs::stand;
        f.headDx = k == 4 ? -1 : k == 5 ? 1 : 0;
        drawFigure(c, f);
        // Two forearms, one over the other, each hand tucked at the far side.
        Canvas under(c.width(), c.height());
        under.rect(f.x + 5, f.y + 19, 10, 2, 'A');
        under.rect(f.x + 3, f.y + 19, 2, 2, 's');
        under.outline();
        c.over(under);
        Canvas top(c.width(), c.height());
        top.rect(f.x + 3, f.y + 16, 10, 2, 'a');
        top.rect(f.x + 13, f.y + 16, 2, 2, 's');
        top.outline();
        c.over(top);
        drawGrumpCloud(c, f.x + 10, f.y - 9 + (k % 2), k / 2);
        out.push_back(c);
    }
    return out;
}

Frames thinkingFrames(const Stage& s) {
    Frames out;
    // Hand on the chin, eyes up, a thought bubble whose dots fill in until a "?" appears.
    for (int k = 0; k < 6; ++k) {
        Canvas c = s.blank();
        Figure f = standing(s, 2);
        f.face = {k == 3 ? Eyes::blink : Eyes::up, Mouth::flat};
        f.right = {-2, -2, Hand::fist};
        drawFigure(c, f);
        if (k >= 1) {
            drawBubble(c, 23, 4, 19, 14, 20, 19);
            if (k < 5)
                for (int d = 0; d < k && d < 3; ++d)
                    c.rect(27 + 4 * d, 11, 2, 2, 'e');
            else
                drawQuestionMark(c, 30, 7);
        }
        out.push_back(c);
    }
    return out;
}

} // namespace kibu::art
