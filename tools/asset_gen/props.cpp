/*
 * Paints small props and effects onto a canvas the caller owns, from string grids or from
 * rectangles, ellipses and lines. An outlined prop is built on an empty layer of the canvas's
 * size, outlined there and then copied over, so the outline follows that prop alone and not the
 * art already painted. Steam, the watch, confetti and the plain question mark go straight onto the
 * canvas without an outline. Nothing is remembered between calls: the caller passes the position
 * and the phase, and a later prop covers an earlier one.
 */
#include "props.h"

#include <algorithm>

namespace kibu::art {
namespace {

// Draws `grid` in its own outlined layer.
void stamp(Canvas& c, const Grid& grid, int x, int y) {
    Canvas layer(c.width(), c.height());
    layer.blit(grid, x, y);
    // Drawing is clipped at the canvas's edge, so a grid placed flush against it gets no outline
    // on that side.
    layer.outline();
    c.over(layer);
}

} // namespace

void drawDesk(Canvas& c, int left, int right, int top) {
    Canvas layer(c.width(), c.height());
    // `right` is the desk's last column, not one past it: left 2 and right 9 give 8 columns.
    const int w = right - left + 1;
    layer.rect(left, top, w, 2, 'k');
    layer.rect(left, top + 2, w, c.height() - top - 2, 'K');
    // The shadow repaints the first row of the front, so it has to follow that rectangle.
    layer.rect(left, top + 2, w, 1, 'd');
    layer.outline();
    c.over(layer);
}

void drawMonitor(Canvas& c, int x, int y, int w, int lines, int lastLength) {
    Canvas layer(c.width(), c.height());
    layer.rect(x, y, w, 10, 'n');
    layer.rect(x + 1, y + 1, w - 2, 8, 'b');
    layer.rect(x + w / 2 - 1, y + 10, 2, 1, 'G');
    layer.rect(x + w / 2 - 3, y + 11, 6, 1, 'G');
    layer.outline();
    const int full = w - 4;
    // Finished lines have fixed lengths, and only the last one follows `lastLength`, capped at
    // `full`. With w = 16, three lines and lastLength = 5 the rows are 12, 8 and 5 long. Above
    // four lines no drawn row is the last, so `lastLength` has no effect.
    const int lengths[] = {full, full * 2 / 3, full - 1, full / 2};
    for (int i = 0; i < lines && i < 4; ++i) {
        const int len = i == lines - 1 ? std::min(lastLength, full) : lengths[i];
        layer.rect(x + 2, y + 2 + 2 * i, len, 1, 'B');
    }
    c.over(layer);
}

void drawKeyboard(Canvas& c, int x, int y, int width) {
    Canvas layer(c.width(), c.height());
    layer.rect(x, y, width, 2, 'g');
    // Keys take every other pixel of the upper row and leave both ends plain: width 9 puts them at
    // 1, 3, 5 and 7.
    for (int i = 1; i < width - 1; i += 2)
        layer.set(x + i, y, 'G');
    layer.outline();
    c.over(layer);
}

// Pixel grids: one string per row, kept as drawn.
// clang-format off
void drawMug(Canvas& c, int x, int y) {
    // The gap inside the handle is a single empty pixel with painted neighbours, so the outline
    // fills it with a dark dot.
    stamp(c,
          {
              "wwwww..",
              "fffffww",
              "fffff.w",
              "wwwwwww",
              "wwwww..",
              ".www...",
          },
          x, y);
}

void drawSteam(Canvas& c, int x, int y, int phase) {
    static const Grid wisps[4] = {
        {".G.", "G..", ".G.", "..G"},
        {"..G", ".G.", "G..", ".G."},
        {".G.", "..G", ".G.", "G.."},
        {"G..", ".G.", "..G", ".G."},
    };
    // The two blits run half a cycle apart and bob in opposite directions: at phase 0 the right
    // one sits a row higher, at phase 1 the left one does. `phase` must not be negative, as it
    // indexes the table.
    c.blit(wisps[phase % 4], x, y - (phase % 2));
    c.blit(wisps[(phase + 2) % 4], x + 3, y - 1 + (phase % 2));
}

void drawGlass(Canvas& c, int x, int y, int level) {
    Canvas layer(c.width(), c.height());
    layer.rect(x, y, 5, 7, 'x');
    // Water rises from the bottom row and its top row is the lighter surface: level 3 paints y + 6
    // and y + 5 deep and y + 4 light. The limit of 6 keeps the glass's top row free of water.
    for (int i = 0; i < level && i < 6; ++i)
        layer.rect(x, y + 6 - i, 5, 1, i == level - 1 ? 'b' : 'B');
    // The glint comes after the water because at level 5 the surface reaches y + 2 and would cover
    // its lower pixel.
    layer.set(x + 1, y + 1, 'w');
    layer.set(x + 1, y + 2, 'w');
    layer.outline();
    c.over(layer);
}

void drawLunchbox(Canvas& c, int x, int y) {
    // Rice on the left; greens, egg and salmon on the right.
    stamp(c,
          {
              "FFFFFFFFFFFF",
              "FwwwwwFttyyF",
              "FwwwwwFttyyF",
              "FwwwwwFfftTF",
              "FwwwwwFfftTF",
              "FFFFFFFFFFFF",
          },
          x, y);
}

void drawRiceBall(Canvas& c, int x, int y) {
    stamp(c, {"..ww..", ".wwww.", "wwwwww", "wwnnww", "wwnnww"}, x, y);
}

// clang-format on

void drawZ(Canvas& c, int x, int y, int size) {
    static const Grid zs[3] = {
        {"bbb", ".b.", "bbb"},
        {"bbbb", "..b.", ".b..", "bbbb"},
        {"bbbbb", "...b.", "..b..", ".b...", "bbbbb"},
    };
    // A size outside 0..2 is clamped to the nearest grid.
    stamp(c, zs[size < 0 ? 0 : size > 2 ? 2 : size], x, y);
}

void drawSparkle(Canvas& c, int x, int y, int size, char key) {
    if (size == 0)
        stamp(c, {std::string(".") + key + ".", std::string(3, key), std::string(".") + key + "."},
              x, y);
    else
        stamp(c,
              {std::string("..") + key + "..", std::string(".") + key + key + key + ".",
               std::string(5, key), std::string(".") + key + key + key + ".",
               std::string("..") + key + ".."},
              x, y);
}

void drawBubble(Canvas& c, int x, int y, int w, int h, int tailX, int tailY) {
    Canvas layer(c.width(), c.height());
    layer.ellipse(x, y, w, h, 'w');
    layer.rect(tailX, tailY, 2, 2, 'w');
    // The larger dot lies halfway between the tail and a point on the box's bottom edge, a third
    // of the way in. For a box at (10, 0) of 18 x 12 with its tail at (4, 16), that is (10, 14).
    const int midX = (tailX + x + w / 3) / 2, midY = (tailY + y + h) / 2;
    layer.rect(midX, midY, 3, 2, 'w');
    layer.outline();
    c.over(layer);
}

void drawQuestionMark(Canvas& c, int x, int y, bool outlined) {
    const Grid plain = {".eee.", "e...e", "...e.", "..e..", ".....", "..e.."};
    if (!outlined) {
        c.blit(plain, x, y);
        return;
    }
    // Out in the open it needs a light body and an outline to read on both panels.
    stamp(c, {".www.", "ww.ww", "...ww", "..ww.", ".....", "..ww."}, x, y);
}

void drawPauseBadge(Canvas& c, int x, int y, int d) {
    Canvas layer(c.width(), c.height());
    layer.ellipse(x, y, d, d, 'b');
    // Bars are at least 2 wide and the gap equals one bar, so the group is centred as three equal
    // columns. For d = 12 the bars cover columns 3-4 and 7-8, with 3 columns free on either side.
    const int barH = d / 2, barW = d / 6 > 1 ? d / 6 : 2;
    const int gap = barW;
    const int bx = x + (d - 2 * barW - gap) / 2, by = y + (d - barH) / 2;
    layer.rect(bx, by, barW, barH, 'n');
    layer.rect(bx + barW + gap, by, barW, barH, 'n');
    layer.set(x + d / 4, y + d / 5 + 1, 'w');
    layer.set(x + d / 4 + 1, y + d / 5, 'w');
    layer.outline();
    c.over(layer);
}

void drawClock(Canvas& c, int x, int y, int step) {
    Canvas layer(c.width(), c.height());
    layer.ellipse(x, y, 13, 13, 'F');
    layer.ellipse(x + 1, y + 1, 11, 11, 'w');
    layer.rect(x + 6, y + 2, 1, 1, 'G');
    layer.rect(x + 10, y + 6, 1, 1, 'G');
    layer.rect(x + 6, y + 10, 1, 1, 'G');
    layer.rect(x + 2, y + 6, 1, 1, 'G');
    // The minute hand's end for each eighth of a turn.
    static const int ends[8][2] = {{6, 2},  {9, 3}, {10, 6}, {9, 9},
                                   {6, 10}, {3, 9}, {2, 6},  {3, 3}};
    layer.line(x + 6, y + 6, x + ends[step % 8][0], y + ends[step % 8][1], 'e');
    // The short hand is fixed, pointing right; only the minute hand moves with `step`.
    layer.line(x + 6, y + 6, x + 8, y + 6, 'e');
    // The bells stick out one row above the face and their outline one more, so y must be at least
    // 2 for them to show whole.
    layer.blit({"oo", "oo"}, x + 2, y - 1);
    layer.blit({"oo", "oo"}, x + 9, y - 1);
    layer.outline();
    c.over(layer);
}

void drawWatch(Canvas& c, int x, int y) {
    c.blit({".FF.", "FwwF", "FwwF", ".FF."}, x, y);
}

void drawFlame(Canvas& c, int x, int y, int phase) {
    // The tip sways left and right; the body breathes a little.
    static const int sway[10] = {0, 1, 2, 1, 0, -1, -2, -1, 0, 1};
    // Both tables hold ten phases and end near their first value, so the loop closes without a
    // jump.
    static const int grow[10] = {0, 1, 1, 2, 1, 0, 1, 2, 1, 0};
    Canvas layer(c.width(), c.height());
    const int s = sway[phase % 10], g = grow[phase % 10];
    // Height and top change together by `g`, so the base stays on row y + 14 while the flame grows
    // upwards. The colours are laid from the outside in, each covering part of the one before.
    layer.ellipse(x, y + 5 - g, 11, 10 + g, 'f');
    layer.line(x + 5 + s, y - g, x + 5, y + 6, 'f', 3);
    // s / 2 rounds towards zero, so this side tongue moves only at the full sway of 2, and against
    // the tip.
    layer.line(x + 2 - s / 2, y + 3, x + 3, y + 7, 'f', 2);
    layer.ellipse(x + 2, y + 8 - g, 7, 7 + g, 'a');
    layer.line(x + 5 + s / 2, y + 4 - g, x + 5, y + 9, 'a', 2);
    layer.ellipse(x + 3, y + 10, 5, 5, 'y');
    layer.outline();
    c.over(layer);
}

void drawDumbbell(Canvas& c, int x, int y) {
    stamp(c, {"GG...GG", "GGgggGG", "GG...GG"}, x - 3, y - 1);
}

void drawNote(Canvas& c, int x, int y) { stamp(c, {"..BB", "..BB", "..B.", "BBB.", "BBB."}, x, y); }

void drawHeart(Canvas& c, int x, int y) { stamp(c, {"ff.ff", "fffff", ".fff.", "..f.."}, x, y); }

void drawPuff(Canvas& c, int x, int y, int size) {
    Canvas layer(c.width(), c.height());
    if (size <= 0)
        layer.ellipse(x, y, 3, 3, 'x');
    else if (size == 1)
        layer.ellipse(x, y, 5, 4, 'x');
    else {
        layer.ellipse(x, y, 5, 4, 'x');
        layer.ellipse(x + 3, y - 1, 4, 4, 'x');
    }
    layer.outline();
    c.over(layer);
}

void drawGrumpCloud(Canvas& c, int x, int y, int phase) {
    Canvas layer(c.width(), c.height());
    layer.ellipse(x, y + 1, 5, 4, 'G');
    layer.ellipse(x + 3, y, 6, 5, 'G');
    layer.outline();
    // The two scribbles are the same rows swapped, so alternating phases make the cloud flicker.
    if (phase % 2 == 0)
        layer.blit({"e.e.e", ".e.e."}, x + 2, y + 2);
    else
        layer.blit({".e.e.", "e.e.e"}, x + 2, y + 2);
    c.over(layer);
}

void drawConfetti(Canvas& c, int x, int y, char key, int phase) {
    switch (phase % 3) {
    case 0: c.blit({std::string(2, key)}, x, y); break;
    case 1: c.blit({std::string(1, key), std::string(1, key)}, x, y); break;
    default: c.blit({std::string(1, key) + ".", std::string(".") + key}, x, y); break;
    }
}

} // namespace kibu::art
