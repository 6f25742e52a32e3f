// Helpers for the atmospheric effects' tests.
#pragma once
#include <allegro.h>

// One frame as the drawing layers run an effect.
template <class effect>
void playFrame(effect& e, int scrollX = 0, int scrollY = 0) {
  e.timeSFX();
  e.animSFX();
  e.placeSFX(scrollX, scrollY);
  e.drawSFX(scrollX, scrollY);
}

// Pixels of `bmp` that are not `colour`.
inline int pixelsNot(BITMAP* bmp, int colour) {
  int n = 0;
  for (int y = 0; y < bmp->h; ++y)
    for (int x = 0; x < bmp->w; ++x) n += getpixel(bmp, x, y) != colour;
  return n;
}
