/*
 * A counter that count() advances serves as the clock: AR_Clock() reads it and wait() spins on it,
 * so a wait ends only while something keeps ticking. The rest are pixel and angle routines.
 */
#include "core/helpers.h"

#include <cstdlib>

#include "core/globals.h"
#include "core/quit.h"

void (*WAIT_TICK)() = nullptr;

void count() { counter = counter + 1; }
END_OF_FUNCTION(count)

int AR_Clock() { return counter; }

void wait(int ms) {
  const int end = AR_Clock() + ms;
  while (AR_Clock() < end) {
    if (WAIT_TICK) WAIT_TICK();
    quitIfCloseRequested();
  }
}

int random(int n) { return rand() % (n + 1); }

// Each call takes 20 off every channel, stopping at 0, so 13 calls blacken any picture.
void fade32(BITMAP* bmp) {
  for (int x = 0; x < bmp->w; ++x) {
    for (int y = 0; y < bmp->h; ++y) {
      const int c = getpixel(bmp, x, y);
      const int r = getr32(c) - 20, g = getg32(c) - 20, b = getb32(c) - 20;
      putpixel(bmp, x, y, makecol32(r < 0 ? 0 : r, g < 0 ? 0 : g, b < 0 ? 0 : b));
    }
  }
}

void drawBar(int percent, int colour, int width) {
  rect(screen, 1, 1, width - 2, 15, colour);
  // At width 107, 100 percent fills columns 3 to 103, one pixel clear of the frame's edge at 105.
  const int fill = ((width - 7) * percent) / 100;
  rectfill(screen, 3, 3, fill + 3, 13, colour);
}

void _scanline(BITMAP* bmp, int mode) {
  int shift;
  switch (mode) {
    case 1: shift = 3; break;
    case 2: shift = 2; break;
    case 3: shift = 1; break;
    default: return;  // no such filter strength: leave the picture alone
  }
  for (int y = 0; y < bmp->h; y += 2) {
    for (int x = 0; x < bmp->w; ++x) {
      const int c = getpixel(bmp, x, y);
      const int r = getr(c), g = getg(c), b = getb(c);
      putpixel(bmp, x, y, makecol32(r - (r >> shift), g - (g >> shift), b - (b >> shift)));
    }
  }
}

int angle2P(int x1, int y1, int x2, int y2) {
  const fixed slope = fixdiv(itofix(y1 - y2), itofix(x1 - x2));
  int a = fixtoi(fixatan(slope));
  if (x2 > x1 && y2 < y1) a = -a;
  // The arctangent spans half a turn, so leftward directions are mirrored: (0,0) to (-10,-10)
  // gives 32, then 128 - 32 = 96.
  if (x2 <= x1) a = 128 - a;
  if (y2 > y1 && x2 > x1) a = 255 - a;
  return a;
}
