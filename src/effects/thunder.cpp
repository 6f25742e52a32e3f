/*
 * Strikes a random branching bolt, kept in its own bitmap, and fades it by lowering the alpha it
 * is laid over the view with. animSFX runs the cycle, and drawThunder draws the bolt once per
 * strike, calling itself for the branches. drawSFX only shows the bitmap, whose mask-coloured
 * ground draw_trans_sprite skips.
 */
#include "effects/thunder.h"

#include "core/base/helpers.h"

thunder::thunder(int startX, int startY, BITMAP* out, int shared, thunder*)
    : sfx(startX, startY, out, shared), bolt(create_bitmap_ex(32, BOLT_SIZE, BOLT_SIZE)) {
  resetSFX(true);
  createTimers({300 + effectRandom(50)});
}

thunder::~thunder() { destroy_bitmap(bolt); }

void thunder::resetSFX(bool on) {
  resetPlace(on);
  state = 0;
  deep = 3;
  // Halved: the bolts live in the half-speed back layer.
  worldX = startX >> 1;
  worldY = startY >> 1;
  alpha = 255;
  clearBolt();
}

void thunder::clearBolt() { clear_to_color(bolt, makecol32(255, 0, 255)); }

void thunder::animSFX() {
  if (!enabled) return;
  if (state == 0 && timers[STRIKE].isOn()) {
    clearBolt();
    alpha = 250;
    state = 1;
  }
  if (state == 1) {
    drawThunder(BOLT_SIZE / 2, 0, deep, 0, 20, 0, BOLT_SIZE / 2, BOLT_SIZE * 3 / 4);
    state = 2;
  }
  if (state == 2) {
    // The states run on within one call, so a strike takes its first step at once: the first frame
    // shows alpha 225, the ninth 25, and the tenth step ends it.
    alpha -= 25;
    if (alpha <= 0) {
      timers[STRIKE].reset();
      clearBolt();
      state = 0;
    }
  }
}

void thunder::drawThunder(int x0, int y0, int depth, int drift, int stepY, int margin, int limitOuter,
                          int limitMiddle) {
  if (depth == 0) return;
  const int outer = makecol32(0, 146, 198), middle = makecol32(0, 211, 247);
  const int core = makecol32(255, 255, 255);
  int px = x0;
  for (int y = y0; y < BOLT_SIZE - margin; y += stepY) {
    // Measured from x0, not px, so the line wavers near x0 + drift instead of wandering off.
    const int nx = effectRandom(10) + x0 + drift;
    const int ny = y + stepY;
    if (depth > 2 && y < limitOuter - margin) {
      line(bolt, px + 2, y, nx + 2, ny, outer);
      line(bolt, px - 2, y, nx - 2, ny, outer);
    }
    if (depth > 1 && y < limitMiddle - margin) {
      line(bolt, px + 1, y, nx + 1, ny, middle);
      line(bolt, px - 1, y, nx - 1, ny, middle);
    }
    line(bolt, px, y, nx, ny, core);
    // A branch starts where this segment ends. The tests are on absolute y, so the trunk's branch
    // from 20 can fork again at 20 and 60, the one from 40 only at 60, and the one from 80 never.
    if (y == 0) drawThunder(nx, stepY, depth - 1, 30, 10, 20, limitOuter, limitMiddle);
    if (y == 20) drawThunder(nx, stepY + 20, depth - 1, -20, 10, 50, limitOuter, limitMiddle);
    if (y == 60) drawThunder(nx, stepY + 60, depth - 1, -20, 10, 70, limitOuter, limitMiddle);
    px = nx;
  }
}

void thunder::drawSFX(int, int) const {
  if (!enabled || alpha <= 0) return;
  beginTranslucent(alpha);
  draw_trans_sprite(outBitmap, bolt, screenX, screenY);
  endTranslucent();
}
