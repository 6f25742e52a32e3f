/*
 * Rejects pairs whose rectangles do not overlap, then samples mask a and looks up the same screen
 * point in b, stopping at the first where both are non-zero.
 */
#include "core/base/hittest.h"

bool hitTestFast8(BITMAP* a, BITMAP* b, int ax, int ay, int bx, int by, int step, int insetX, int insetY, bool) {
  if (ax >= bx + b->w || ay >= by + b->h || bx >= ax + a->w || by >= ay + a->h) return false;
  // A step of 0 would keep both loops from advancing.
  if (step < 1) step = 1;
  for (int ya = insetY; ya < a->h - insetY; ya += step) {
    const int yb = ay + ya - by;
    if (yb < insetY || yb >= b->h - insetY) continue;
    const unsigned char* rowA = a->line[ya];
    const unsigned char* rowB = b->line[yb];
    for (int xa = insetX; xa < a->w - insetX; xa += step) {
      if (!rowA[xa]) continue;
      const int xb = ax + xa - bx;
      if (xb >= insetX && xb < b->w - insetX && rowB[xb]) return true;
    }
  }
  return false;
}
