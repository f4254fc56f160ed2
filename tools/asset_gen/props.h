#pragma once

#include "pixel_canvas.h"

namespace kibu::art {

// Props and effects around the companion. Every prop gets its own outline so it reads on the
// light and the dark panels alike.

// A desk seen from the front: its top at row `top`, the front down to the canvas's bottom.
void drawDesk(Canvas& c, int left, int right, int top);
// A monitor `w` wide and 12 high with its stand, showing `lines` lines of text typed so far,
// the last one `lastLength` long.
void drawMonitor(Canvas& c, int x, int y, int w, int lines, int lastLength);
void drawKeyboard(Canvas& c, int x, int y, int width);
// A mug (7 x 6 with its handle on the right).
void drawMug(Canvas& c, int x, int y);
// Steam rising from (x, y): three wisps, phase 0..3.
void drawSteam(Canvas& c, int x, int y, int phase);
// A glass (5 x 7) holding `level` rows of water (0..5).
void drawGlass(Canvas& c, int x, int y, int level);
// An open lunch box (12 x 6) with rice, greens, egg and salmon.
void drawLunchbox(Canvas& c, int x, int y);
// A rice ball held in the hand (6 x 5).
void drawRiceBall(Canvas& c, int x, int y);
// A "Z" at size 0 (3 x 3), 1 (4 x 4) or 2 (5 x 5).
void drawZ(Canvas& c, int x, int y, int size);
// A four-point sparkle, size 0 (3 x 3) or 1 (5 x 5).
void drawSparkle(Canvas& c, int x, int y, int size, char key = 'y');
// A thought bubble filling the box, with its trail of two dots towards (tailX, tailY).
void drawBubble(Canvas& c, int x, int y, int w, int h, int tailX, int tailY);
// A "?": plain dark strokes (inside a bubble) or light and outlined (in the open).
void drawQuestionMark(Canvas& c, int x, int y, bool outlined = false);
// A round pause badge of diameter d.
void drawPauseBadge(Canvas& c, int x, int y, int d);
// A clock face of diameter 13 with the minute hand at step 0..7 (eighths of a turn).
void drawClock(Canvas& c, int x, int y, int step);
// A watch band and face around the wrist at (x, y).
void drawWatch(Canvas& c, int x, int y);
// A flame 11 wide and 15 high whose tip sways with `phase` (0..9).
void drawFlame(Canvas& c, int x, int y, int phase);
// A dumbbell centred on (x, y).
void drawDumbbell(Canvas& c, int x, int y);
// A music note (4 x 5).
void drawNote(Canvas& c, int x, int y);
// A small heart (5 x 4).
void drawHeart(Canvas& c, int x, int y);
// A puff of breath (a sigh) of size 0..2.
void drawPuff(Canvas& c, int x, int y, int size);
// A scribbled storm cloud (grumpy), 9 x 5, its scribble at phase 0..1.
void drawGrumpCloud(Canvas& c, int x, int y, int phase);
// Confetti: one piece of colour `key`, turned by `phase`.
void drawConfetti(Canvas& c, int x, int y, char key, int phase);

} // namespace kibu::art
