#pragma once

#include "pixel_canvas.h"

namespace kibu::art {

// The companion: a chibi figure with a big head, brown hair, an amber hoodie and navy
// trousers. Its head box is 18 x 15 art pixels; standing, the whole figure is 27 rows high.
inline constexpr int kHeadWidth = 18;
inline constexpr int kHeadHeight = 15;
inline constexpr int kFigureHeight = 27;

enum class Eyes {
    open,     // round, with a glint
    blink,    // closed line
    happy,    // upturned arcs
    sad,      // low eyes, brows raised in the middle
    angry,    // flat eyes under brows that meet
    sleepy,   // half shut with heavy lids
    up,       // looking up
    down,     // looking down
    right,    // looking to the viewer's right
    left,     // looking to the viewer's left
    wink,     // left open, right shut
    wide,     // surprised
};

enum class Mouth { smile, grin, open, yawn, frown, flat, small, sip, chew, wobble };

struct Face {
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::smile;
    bool blush = true;
    bool tear = false;
    bool sweat = false;
    bool bags = false; // tired rings under the eyes
};

enum class Hand { fist, open, thumb, point, hidden };

// An arm: the hand's position relative to its shoulder, in art pixels.
struct Arm {
    int dx = 0;
    int dy = 5;
    Hand hand = Hand::fist;
    bool behind = false; // raised beside the head: drawn before it, so the head overlaps
};

// step: the right foot lifted; stepLeft: the left one.
enum class Legs { stand, jump, none, step, stepLeft };

struct Figure {
    int x = 0; // top-left corner of the head box
    int y = 0;
    Face face{};
    int headDx = 0; // head moved against the body (nods, bobs)
    int headDy = 0;
    Arm left{-2, 5};  // the arm on the viewer's left
    Arm right{2, 5};  // the arm on the viewer's right
    Legs legs = Legs::stand;
    bool headband = false;
    bool armsBehindHead = false; // arms drawn before the head (hands behind it)
    bool arms = true;            // false: the caller draws them later with drawArms
};

// Shoulder positions of a figure on the canvas.
int leftShoulderX(const Figure& f);
int rightShoulderX(const Figure& f);
int shoulderY(const Figure& f);

void drawFigure(Canvas& canvas, const Figure& figure);
// The arms alone, for scenes that put a desk or a prop between body and arms.
void drawArms(Canvas& canvas, const Figure& figure);
// The head alone (portraits, lying down): turned by quarter turns (0 upright, 1 right, -1 left).
void drawHead(Canvas& canvas, int x, int y, const Face& face, bool headband = false,
              int quarterTurns = 0);
// A hand centred on (x, y), outlined; drawn again over held props so the fingers wrap them.
void drawHand(Canvas& canvas, int x, int y, Hand hand, bool mirror = false);

} // namespace kibu::art
