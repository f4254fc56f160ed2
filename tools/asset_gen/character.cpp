/*
 * Draws the companion by stamping small character grids onto a Canvas and composing the parts in
 * layers. Body, arm, head and loose hand each get a scratch layer, which is outlined and then laid
 * over the target, so the outline follows the finished silhouette and a later part covers an
 * earlier one. drawFigure sets the stacking order and measures the body parts from the figure's
 * head box corner; drawHead and drawArms serve scenes that need only some of them. Nothing is kept
 * between calls, so the result depends only on the arguments and what the canvas already holds.
 */
#include "character.h"

namespace kibu::art {
namespace {

// Pixel grids: one string per row, kept as drawn.
// clang-format off
// The head: hair parted in the middle over a round face. Fills only; the outline is added
// around the whole shape. Eyes, brows and mouth are drawn over it by the face.
const Grid kHead = {
    "......hhhhhh......",
    "....hhhhhhhhhh....",
    "...hhhhhhhhhhhh...",
    "..hhhHHhhhhhhhhh..",
    ".hhhHHhhhhhhhhhhh.",
    ".hhhhhhhhhhhhhhhh.",
    "hhhhhhhhhhhhhhhhhh",
    "hhhhhhhhsshhhhhhhh",
    "hhsssssssssssssshh",
    "hhsssssssssssssshh",
    "hssssssssssssssssh",
    ".ssssssssssssssss.",
    ".ssssssssssssssss.",
    "..ssssssssssssss..",
    "....ssssssssss....",
};

// The hoodie, 12 x 8, with its drawstrings and front pocket.
const Grid kTorso = {
    "..aaaaaaaa..",
    ".aaaWaaWaaa.",
    "aaaaWaaWaaaa",
    "aaaaaaaaaaaa",
    "aaaaaaaaaaaa",
    "aaaAAAAAAaaa",
    "aaaaaaaaaaaa",
    "AAAAAAAAAAAA",
};

// The leg grids are 12 columns wide like the torso, so poses swap without a sideways jump.
// Standing legs start at row 14 + 8 = 22 and add 5 rows, which gives the 27 of kFigureHeight; the
// 3-row jump grid ends two rows higher.
const Grid kLegsStand = {
    ".nnnn..nnnn.",
    ".nnnn..nnnn.",
    ".nnnn..nnnn.",
    "WWWWW..WWWWW",
    "WWWWW..WWWWW",
};

// Knees pulled up in a jump.
const Grid kLegsJump = {
    ".nnnn..nnnn.",
    "WWWWW..WWWWW",
    ".WWW....WWW.",
};

// Mid-step: one foot lifted.
const Grid kLegsStep = {
    ".nnnn..nnnn.",
    ".nnnn..nnnn.",
    ".nnnn..WWWWW",
    "WWWWW..WWWWW",
    "WWWWW.......",
};

// clang-format on

// Face features, placed on the head box. Eye boxes start at columns 4 and 12, row 9.
constexpr int kEyeL = 4;
constexpr int kEyeR = 12;
constexpr int kEyeY = 9;

// The offset is not mirrored: both eyes move the same way, which suits a glance. It also recentres
// wider grids: a 4-wide happy eye with dx = -1 covers columns 3 to 6, centred on the usual 4 and
// 5.
void eyePair(Canvas& c, int x, int y, const Grid& left, const Grid& right, int dx = 0,
             int dy = 0) {
    c.blit(left, x + kEyeL + dx, y + kEyeY + dy);
    c.blit(right, x + kEyeR + dx, y + kEyeY + dy);
}

void drawEyes(Canvas& c, int x, int y, Eyes eyes) {
    const Grid open = {"ew", "ee", "ee"};
    const Grid small = {"ew", "ee"};
    switch (eyes) {
    case Eyes::open: eyePair(c, x, y, open, open); break;
    case Eyes::blink: eyePair(c, x, y, {"..", "..", "ee"}, {"..", "..", "ee"}); break;
    case Eyes::happy:
        eyePair(c, x, y, {"....", ".ee.", "e..e"}, {"....", ".ee.", "e..e"}, -1, 0);
        break;
    case Eyes::sad:
        // Looking down, the outer lids drooping.
        eyePair(c, x, y, {"S.", "ew", "ee"}, {".S", "ew", "ee"});
        break;
    case Eyes::angry:
        // Brows pulled down towards the nose.
        c.blit({"ee.", "..e", ".ee", ".ee"}, x + kEyeL - 1, y + kEyeY - 1);
        c.blit({".ee", "e..", "ee.", "ee."}, x + kEyeR, y + kEyeY - 1);
        break;
    case Eyes::sleepy:
        eyePair(c, x, y, {"SS", "ee", ".."}, {"SS", "ee", ".."}, 0, 1);
        break;
    case Eyes::up: eyePair(c, x, y, {"ee", "ee", ".."}, {"ee", "ee", ".."}, 0, -1); break;
    case Eyes::down: eyePair(c, x, y, {"..", "ee", "ee"}, {"..", "ee", "ee"}, 0, 0); break;
    case Eyes::right: eyePair(c, x, y, open, open, 1, 0); break;
    case Eyes::left: eyePair(c, x, y, open, open, -1, 0); break;
    case Eyes::wink:
        c.blit(open, x + kEyeL, y + kEyeY);
        c.blit({"....", ".ee.", "e..e"}, x + kEyeR - 1, y + kEyeY);
        break;
    case Eyes::wide:
        eyePair(c, x, y, {"eew", "eee", "eee"}, {"eew", "eee", "eee"}, -1, -1);
        break;
    }
}

void drawMouth(Canvas& c, int x, int y, Mouth mouth) {
    const int mx = x + 7, my = y + 12; // a four-wide mouth box under the eyes
    switch (mouth) {
    case Mouth::smile: c.blit({"e..e", ".ee."}, mx, my); break;
    case Mouth::grin: c.blit({"eeee", "erre", ".ee."}, mx, my); break;
    case Mouth::open: c.blit({".ee.", "erre", ".ee."}, mx, my); break;
    // Four rows tall, so it starts a row higher: rows 11 to 14 just fit the 15-row head.
    case Mouth::yawn: c.blit({".ee.", "eeee", "erre", ".ee."}, mx, my - 1); break;
    case Mouth::frown: c.blit({".ee.", "e..e"}, mx, my); break;
    case Mouth::flat: c.blit({".ee."}, mx, my + 1); break;
    case Mouth::small: c.blit({".e.."}, mx + 1, my); break;
    case Mouth::sip: c.blit({".ee.", ".ee."}, mx, my); break;
    case Mouth::chew: c.blit({"eeee"}, mx, my + 1); break;
    case Mouth::wobble: c.blit({".e.e", "e.e."}, mx, my + 1); break;
    }
}

// Order matters where features share pixels: the tear starts at column 13, row 12, on top of the
// right eye's ring, so it has to come after the bags.
void drawFace(Canvas& c, int x, int y, const Face& face) {
    if (face.blush) {
        c.rect(x + 2, y + 12, 2, 1, 'c');
        c.rect(x + 14, y + 12, 2, 1, 'c');
    }
    if (face.bags) {
        c.rect(x + kEyeL, y + 12, 2, 1, 'S');
        c.rect(x + kEyeR, y + 12, 2, 1, 'S');
    }
    drawEyes(c, x, y, face.eyes);
    drawMouth(c, x, y, face.mouth);
    if (face.tear)
        c.blit({"b", "b"}, x + kEyeR + 1, y + 12);
    if (face.sweat)
        c.blit({".b.", "bbb", "bwb", ".b."}, x + 15, y + 6);
}

// Grids differ in size, so callers centre them by measuring. A hidden hand gives an empty grid,
// which must be ruled out before reading g[0].
Grid handGrid(Hand hand) {
    switch (hand) {
    case Hand::fist: return {".ss.", "ssss", "ssss", ".ss."};
    case Hand::open: return {"s.s.s", "sssss", "sssss", ".sss."};
    case Hand::thumb: return {".ss..", ".ss..", "sssss", "sSSSs", "sssss", "sSSSs", ".sss."};
    case Hand::point: return {"s...", "ss..", "sss.", "sss."};
    case Hand::hidden: return {};
    }
    return {};
}

// The sleeve runs from the shoulder (sx, sy) to the hand offset. Sleeve and hand share one layer,
// so a single outline surrounds both and no dark seam parts them. Mirroring flips only the hand
// grid; the direction of the arm comes from the sign of arm.dx.
void drawArm(Canvas& canvas, int sx, int sy, const Arm& arm, bool mirror) {
    Canvas layer(canvas.width(), canvas.height());
    const int hx = sx + arm.dx, hy = sy + arm.dy;
    layer.line(sx, sy, hx, hy, 'a', 3);
    if (arm.hand != Hand::hidden) {
        Grid g = handGrid(arm.hand);
        if (mirror)
            g = mirrored(g);
        layer.blit(g, hx + 1 - int(g[0].size()) / 2, hy + 1 - int(g.size()) / 2);
    }
    layer.outline();
    canvas.over(layer);
}

} // namespace

// Shoulders follow the body, not headDx or headDy, so a nod leaves the arms in place. The torso
// spans f.x + 3 to f.x + 14; these are its first column and the third from its right edge.
int leftShoulderX(const Figure& f) { return f.x + 3; }
int rightShoulderX(const Figure& f) { return f.x + 12; }
int shoulderY(const Figure& f) { return f.y + 15; }

void drawHand(Canvas& canvas, int x, int y, Hand hand, bool mirror) {
    Canvas layer(canvas.width(), canvas.height());
    Grid g = handGrid(hand);
    if (g.empty())
        return;
    if (mirror)
        g = mirrored(g);
    layer.blit(g, x - int(g[0].size()) / 2, y - int(g.size()) / 2);
    layer.outline();
    canvas.over(layer);
}

void drawHead(Canvas& canvas, int x, int y, const Face& face, bool headband, int quarterTurns) {
    Canvas head(kHeadWidth, kHeadHeight);
    head.blit(kHead, 0, 0);
    if (headband) {
        // The band follows the hair's edge: row 5 is 16 pixels wide, row 6 the full 18, hence the
        // two single pixels at the ends.
        head.rect(1, 5, 16, 2, 'f');
        head.rect(0, 6, 1, 1, 'f');
        head.rect(17, 6, 1, 1, 'f');
    }
    drawFace(head, 0, 0, face);
    // The finished head is read back into a grid so that hair, band and face turn as one piece.
    Grid g;
    for (int row = 0; row < kHeadHeight; ++row) {
        std::string line;
        for (int col = 0; col < kHeadWidth; ++col)
            line.push_back(head.at(col, row));
        g.push_back(line);
    }
    // A turned head is 15 wide and 18 high, with (x, y) still its top-left corner. Values other
    // than 1 and -1 leave it upright.
    if (quarterTurns == 1)
        g = turnedRight(g);
    else if (quarterTurns == -1)
        g = turnedLeft(g);
    // The outline waits until here because the head canvas has no margin around the hair to hold
    // it.
    Canvas layer(canvas.width(), canvas.height());
    layer.blit(g, x, y);
    layer.outline();
    canvas.over(layer);
}

void drawFigure(Canvas& canvas, const Figure& f) {
    // Body first (legs under the torso), then the head over the neck, then the arms in front.
    Canvas body(canvas.width(), canvas.height());
    // The 12-wide torso is centred under the 18-wide head, and its top row lies under the chin
    // row, so the head overlaps the neck by one row.
    const int tx = f.x + 3, ty = f.y + 14;
    switch (f.legs) {
    case Legs::stand: body.blit(kLegsStand, tx, ty + 8); break;
    case Legs::jump: body.blit(kLegsJump, tx, ty + 8); break;
    case Legs::step: body.blit(kLegsStep, tx, ty + 8); break;
    case Legs::stepLeft: body.blit(mirrored(kLegsStep), tx, ty + 8); break;
    case Legs::none: break;
    }
    body.blit(kTorso, tx, ty);
    body.outline();
    canvas.over(body);

    // armsBehindHead overrides both arms' own flags. Each arm is drawn once, either before or
    // after the head.
    const bool leftBehind = f.armsBehindHead || f.left.behind;
    const bool rightBehind = f.armsBehindHead || f.right.behind;
    if (f.arms && leftBehind)
        drawArm(canvas, leftShoulderX(f), shoulderY(f), f.left, false);
    if (f.arms && rightBehind)
        drawArm(canvas, rightShoulderX(f), shoulderY(f), f.right, true);
    drawHead(canvas, f.x + f.headDx, f.y + f.headDy, f.face, f.headband);
    if (f.arms && !leftBehind)
        drawArm(canvas, leftShoulderX(f), shoulderY(f), f.left, false);
    if (f.arms && !rightBehind)
        drawArm(canvas, rightShoulderX(f), shoulderY(f), f.right, true);
}

// Ignores the arms, behind and armsBehindHead settings: the moment of the call decides what the
// arms cover. Set arms to false for drawFigure, or they are drawn twice.
void drawArms(Canvas& canvas, const Figure& f) {
    drawArm(canvas, leftShoulderX(f), shoulderY(f), f.left, false);
    drawArm(canvas, rightShoulderX(f), shoulderY(f), f.right, true);
}

} // namespace kibu::art
