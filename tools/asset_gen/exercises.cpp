// The companion demonstrating the stretch exercises of the catalogue, one strip each. Every
// exercise starts and ends near the resting pose, so the strip loops smoothly.
#include "exercises.h"

#include "character.h"
#include "props.h"

#include <algorithm>
#include <cstring>

namespace kibu::art {
namespace {

Figure standing(const Stage& s) {
    Figure f;
    f.x = s.centreX();
    f.y = s.floorY();
    f.face = {Eyes::open, Mouth::smile};
    // Arms hanging loose by the sides.
    f.left = {-1, 8, Hand::fist};
    f.right = {1, 8, Hand::fist};
    return f;
}

// Rows of the figure: the neck (top of the hoodie) and the hips (top of the legs).
int neckRow(const Figure& f) {
    return f.y + 14;
}
int hipRow(const Figure& f) {
    return f.y + 22;
}

// Integer division rounded half away from zero, so the art never depends on floating point.
int divRound(int num, int den) {
    return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
}

// The picture with every row above `pivot` moved sideways in proportion to its height above
// it: (pivot - y) * num / den pixels, positive to the right. A lean in pixel form.
Canvas sheared(const Canvas& src, int pivot, int num, int den) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        const int shift = y < pivot ? divRound((pivot - y) * num, den) : 0;
        for (int x = 0; x < src.width(); ++x)
            if (src.at(x, y) != '.')
                out.set(x + shift, y, src.at(x, y));
    }
    return out;
}

// Rows [from, to) of the picture, moved down by dy; everything else transparent.
Canvas band(const Canvas& src, int from, int to, int dy = 0) {
    Canvas out(src.width(), src.height());
    for (int y = from; y < to; ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.at(x, y) != '.')
                out.set(x, y + dy, src.at(x, y));
    return out;
}

Canvas figureLayer(const Stage& s, const Figure& f) {
    Canvas c = s.blank();
    drawFigure(c, f);
    return c;
}

// A small round mat under the feet: the floor the exercises happen on.
void drawMat(Canvas& c, const Stage& s) {
    Canvas layer = s.blank();
    layer.rect(s.centreX() - 5, s.rows - 3, kHeadWidth + 10, 2, 'p');
    layer.rect(s.centreX() - 4, s.rows - 2, kHeadWidth + 8, 1, 'P');
    layer.outline();
    c.over(layer);
}

Canvas stage(const Stage& s) {
    Canvas c = s.blank();
    drawMat(c, s);
    return c;
}

// Hands on the lower back, a gentle lean back with the chin lifted, a long breath out.
Frames backExtension(const Stage& s) {
    struct Beat {
        int headDy;
        Eyes eyes;
        Mouth mouth;
        int lean; // how far the upper body tips back (the head rises and shrinks into view)
        int puff; // -1: none
    };
    const Beat beats[6] = {
        {0, Eyes::open, Mouth::smile, 0, -1}, {0, Eyes::open, Mouth::small, 0, -1},
        {-1, Eyes::up, Mouth::open, 1, -1},   {-2, Eyes::up, Mouth::open, 2, -1},
        {-1, Eyes::blink, Mouth::sip, 1, 0},  {0, Eyes::happy, Mouth::smile, 0, 1},
    };
    Frames out;
    for (int k = 0; k < 6; ++k) {
        const Beat& b = beats[k];
        Canvas c = stage(s);
        Figure f = standing(s);
        f.face = {b.eyes, b.mouth};
        f.headDy = b.headDy;
        // Hands behind the hips, elbows out: from the front only the elbows show.
        f.left = {k == 0 ? -1 : -3, k == 0 ? 8 : 5, k == 0 ? Hand::fist : Hand::hidden};
        f.right = {k == 0 ? 1 : 3, k == 0 ? 8 : 5, k == 0 ? Hand::fist : Hand::hidden};
        Canvas body = figureLayer(s, f);
        // Leaning back, the chest rises: the rows above the waist move up.
        c.over(band(body, hipRow(f), s.rows));
        // The waist stretches: its last row repeats under the lifted chest.
        for (int i = 0; i < b.lean; ++i)
            c.over(band(body, hipRow(f) - 1, hipRow(f), -i));
        c.over(band(body, 0, hipRow(f), -b.lean));
        if (b.puff >= 0)
            drawPuff(c, f.x + kHeadWidth + 1, f.y + 9, b.puff);
        if (b.lean == 2)
            drawSparkle(c, f.x - 6, f.y + 16, 0, 'y');
        out.push_back(c);
    }
    return out;
}

// The head tips slowly to one shoulder, back up, and to the other, eyes closed.
Frames neckTilts(const Stage& s) {
    const int tilt[8] = {0, 3, 5, 3, 0, -3, -5, -3}; // sevenths of a pixel per row of height
    Frames out;
    for (int k = 0; k < 8; ++k) {
        Canvas c = stage(s);
        Figure f = standing(s);
        f.face = {tilt[k] == 0 ? Eyes::open : Eyes::blink,
                  tilt[k] == 0 ? Mouth::smile : Mouth::small};
        // The shoulder on the side the head goes to drops a little.
        f.left.dy = 8 + (tilt[k] < 0 ? 1 : 0);
        f.right.dy = 8 + (tilt[k] > 0 ? 1 : 0);
        const Canvas body = figureLayer(s, f);
        c.over(band(body, neckRow(f), s.rows));
        c.over(sheared(band(body, 0, neckRow(f)), neckRow(f), tilt[k], 7));
        out.push_back(c);
    }
    return out;
}

// Both shoulders circle up, back and down; a dot beside each shoulder traces the circle.
Frames shoulderRolls(const Stage& s) {
    // The orbit, a quarter of a turn per two frames: up, back, down, forward.
    const int ox[8] = {0, 2, 3, 2, 0, -2, -3, -2};
    const int oy[8] = {-3, -2, 0, 2, 3, 2, 0, -2};
    const int lift[8] = {1, 1, 0, 0, -1, 0, 0, 1}; // how far the shoulders are raised
    Frames out;
    for (int k = 0; k < 8; ++k) {
        Canvas c = stage(s);
        Figure f = standing(s);
        f.face = {lift[k] > 0 ? Eyes::blink : Eyes::open, Mouth::smile};
        // Raised shoulders hide the neck: the head sinks a pixel and the arms rise.
        f.headDy = lift[k];
        f.left = {-1 - (ox[k] < 0 ? 1 : 0), 8 - lift[k], Hand::fist};
        f.right = {1 + (ox[k] < 0 ? 1 : 0), 8 - lift[k], Hand::fist};
        drawFigure(c, f);
        // The paths in grey, the moving point in coral, mirrored on the two sides.
        const int ly = shoulderY(f) - 1, lx = leftShoulderX(f) - 6, rx = rightShoulderX(f) + 6;
        for (int i = 0; i < 8; ++i) {
            c.set(lx + ox[i], ly + oy[i], 'g');
            c.set(rx - ox[i], ly + oy[i], 'g');
        }
        Canvas dots = s.blank();
        dots.rect(lx + ox[k], ly + oy[k], 1, 1, 'f');
        dots.rect(rx - ox[k], ly + oy[k], 1, 1, 'f');
        dots.outline();
        c.over(dots);
        out.push_back(c);
    }
    return out;
}

// The hands go behind the back and clasp, the chest lifts with the chin, then lets go.
Frames chestOpener(const Stage& s) {
    struct Beat {
        int armDx, armDy; // the hands' place; dx towards the middle behind the back
        bool behind;
        int headDy;
        Eyes eyes;
        Mouth mouth;
        int lift;
    };
    const Beat beats[6] = {
        {-1, 8, false, 0, Eyes::open, Mouth::smile, 0},
        {1, 8, true, 0, Eyes::open, Mouth::small, 0},
        {4, 8, true, 0, Eyes::open, Mouth::smile, 0},
        {4, 10, true, -1, Eyes::up, Mouth::open, 1},
        {4, 10, true, -1, Eyes::happy, Mouth::grin, 1},
        {1, 8, true, 0, Eyes::open, Mouth::smile, 0},
    };
    Frames out;
    for (int k = 0; k < 6; ++k) {
        const Beat& b = beats[k];
        Canvas c = stage(s);
        Figure f = standing(s);
        f.face = {b.eyes, b.mouth};
        f.headDy = b.headDy;
        f.left = {-b.armDx, b.armDy, Hand::fist};
        f.right = {b.armDx, b.armDy, Hand::fist};
        Canvas body = s.blank();
        if (b.behind) {
            // Arms first, so the body covers them: the hands meet behind the back, and the
            // arms pulled back show as a sliver at each side.
            Figure arms = f;
            arms.left.dx -= 2;
            arms.right.dx += 2;
            drawArms(body, arms);
            f.arms = false;
        }
        drawFigure(body, f);
        c.over(band(body, hipRow(f), s.rows));
        for (int i = 0; i < b.lift; ++i)
            c.over(band(body, hipRow(f) - 1, hipRow(f), -i));
        c.over(band(body, 0, hipRow(f), -b.lift));
        if (k == 4) {
            drawSparkle(c, f.x - 5, f.y + 12, 1, 'y');
            drawSparkle(c, f.x + kHeadWidth + 1, f.y + 12, 1, 'y');
        }
        out.push_back(c);
    }
    return out;
}

// Both arms reach up tall, then the whole upper body leans to one side, back, and the other.
Frames overheadSideBend(const Stage& s) {
    const int lean[8] = {0, 2, 4, 2, 0, -2, -4, -2}; // tenths of a pixel per row of height
    Frames out;
    for (int k = 0; k < 8; ++k) {
        Canvas c = stage(s);
        Figure f = standing(s);
        f.face = {lean[k] == 0 ? Eyes::open : Eyes::blink,
                  lean[k] == 0 ? Mouth::grin : Mouth::small};
        f.left = {-6, -14, Hand::open};
        f.right = {6, -14, Hand::open};
        f.armsBehindHead = true;
        const Canvas body = figureLayer(s, f);
        c.over(band(body, hipRow(f), s.rows));
        c.over(sheared(band(body, 0, hipRow(f)), hipRow(f), lean[k], 10));
        out.push_back(c);
    }
    return out;
}

// Knees soft, the upper body folds down and hangs: the head comes down in front of the body
// until only its crown shows, the arms reaching towards the shins; then it rolls back up.
Frames forwardFold(const Stage& s) {
    const int depth[6] = {0, 3, 6, 9, 6, 3};
    Frames out;
    for (int k = 0; k < 6; ++k) {
        const int d = depth[k];
        Canvas c = stage(s);
        Figure f = standing(s);
        f.arms = false;
        const Canvas whole = figureLayer(s, f);
        // The hoodie and legs stay: seen from the front, the folded back is behind the head.
        c.over(band(whole, neckRow(f), s.rows));
        Canvas head = s.blank();
        drawHead(head, f.x, f.y + d, {d >= 6 ? Eyes::blink : Eyes::down, Mouth::small, d < 6});
        if (d >= 9) {
            // Hanging upside down, the face turns to the knees: the crown is what shows.
            for (int y = f.y + d + 7; y < f.y + d + kHeadHeight; ++y)
                for (int x = f.x; x < f.x + kHeadWidth; ++x)
                    if (head.at(x, y) != '.' && head.at(x, y) != 'o')
                        head.set(x, y, 'h');
        }
        // Arms hang straight down from the lowered shoulders beside the head, hands near the
        // shins; drawn first, so the hanging head stays in front of them.
        Figure arms = f;
        arms.y += d / 2;
        const int reach = std::min(9, (f.y + 25) - shoulderY(arms));
        arms.left = {-1, reach, Hand::open};
        arms.right = {1, reach, Hand::open};
        drawArms(c, arms);
        c.over(head);
        out.push_back(c);
    }
    return out;
}

// Knees up in turn, arms swinging against them, with a little bounce.
Frames marching(const Stage& s) {
    struct Beat {
        Legs legs;
        int leftDy, rightDy; // the arm on the lifted knee's side swings back, the other forward
        int bob;
    };
    const Beat beats[8] = {
        {Legs::stand, 8, 8, 0},     {Legs::step, 2, 9, -1}, {Legs::step, 1, 9, -1},
        {Legs::stand, 6, 6, 0},     {Legs::stand, 8, 8, 0}, {Legs::stepLeft, 9, 2, -1},
        {Legs::stepLeft, 9, 1, -1}, {Legs::stand, 6, 6, 0},
    };
    Frames out;
    for (int k = 0; k < 8; ++k) {
        const Beat& b = beats[k];
        Canvas c = stage(s);
        Figure f = standing(s);
        f.y += b.bob;
        f.legs = b.legs;
        f.face = {b.bob ? Eyes::happy : Eyes::open, Mouth::grin};
        f.left = {b.leftDy < 5 ? -3 : -1, b.leftDy, Hand::fist};
        f.right = {b.rightDy < 5 ? 3 : 1, b.rightDy, Hand::fist};
        drawFigure(c, f);
        out.push_back(c);
    }
    return out;
}

// A little tree far off in the corner: the eyes go to it and rest there, blink, then the hands
// cup over the closed eyes for a moment.
Frames eyeBreak(const Stage& s) {
    struct Beat {
        Eyes eyes;
        bool palms;
        bool sparkle;
    };
    const Beat beats[6] = {
        {Eyes::open, false, false},  {Eyes::right, false, false}, {Eyes::right, false, true},
        {Eyes::blink, false, false}, {Eyes::blink, true, false},  {Eyes::happy, false, false},
    };
    Frames out;
    for (int k = 0; k < 6; ++k) {
        const Beat& b = beats[k];
        Canvas c = stage(s);
        // The distant tree: small, as things six metres away are.
        Canvas tree = s.blank();
        tree.ellipse(s.cols - 8, 2, 5, 5, 't');
        tree.rect(s.cols - 6, 7, 1, 2, 'd');
        tree.outline();
        c.over(tree);
        if (b.sparkle)
            drawSparkle(c, s.cols - 12, 1, 0, 'y');
        Figure f = standing(s);
        f.x -= 4;
        f.face = {b.eyes, b.palms ? Mouth::small : Mouth::smile};
        if (b.palms) {
            // Elbows up, hands over the eyes.
            f.left = {2, -4, Hand::open};
            f.right = {-2, -4, Hand::open};
        }
        drawFigure(c, f);
        out.push_back(c);
    }
    return out;
}

// Four counts in: the arms float up and out, the chest rises; six counts out: they sink with a
// long breath that drifts away.
Frames deepBreathing(const Stage& s) {
    struct Beat {
        int armDx, armDy;
        int headDy;
        Mouth mouth;
        int puff; // -1: none
    };
    const Beat beats[8] = {
        {1, 8, 0, Mouth::smile, -1},   {3, 5, 0, Mouth::small, -1}, {5, 1, -1, Mouth::small, -1},
        {6, -3, -1, Mouth::small, -1}, {5, 1, -1, Mouth::sip, 0},   {4, 4, 0, Mouth::sip, 1},
        {2, 6, 0, Mouth::sip, 2},      {1, 8, 0, Mouth::smile, -1},
    };
    Frames out;
    for (int k = 0; k < 8; ++k) {
        const Beat& b = beats[k];
        Canvas c = stage(s);
        Figure f = standing(s);
        f.face = {k == 0 || k == 7 ? Eyes::open : Eyes::blink, b.mouth};
        f.headDy = b.headDy;
        f.left = {-b.armDx, b.armDy, b.armDy < 4 ? Hand::open : Hand::fist};
        f.right = {b.armDx, b.armDy, b.armDy < 4 ? Hand::open : Hand::fist};
        drawFigure(c, f);
        if (b.puff >= 0)
            drawPuff(c, f.x + kHeadWidth + 1 + b.puff, f.y + 9 - b.puff, b.puff);
        out.push_back(c);
    }
    return out;
}

} // namespace

Frames drawExercise(const char* id, const Stage& s) {
    struct Entry {
        const char* id;
        Frames (*draw)(const Stage&);
    };
    static const Entry table[] = {
        {"back_extension", backExtension},
        {"neck_tilts", neckTilts},
        {"shoulder_rolls", shoulderRolls},
        {"chest_opener", chestOpener},
        {"overhead_side_bend", overheadSideBend},
        {"forward_fold", forwardFold},
        {"marching", marching},
        {"eye_break", eyeBreak},
        {"deep_breathing", deepBreathing},
    };
    for (const Entry& e : table)
        if (std::strcmp(e.id, id) == 0)
            return e.draw(s);
    return {};
}

} // namespace kibu::art
