/*
 * Draws one picture several times side by side as a translucent strip. placeSFX() sets the screen
 * position, rotates the picture on one timer and bobs it on another; drawSFX() only reads the
 * result, so placing comes first in a frame.
 */
#include "effects/water.h"

#include "core/base/data_files.h"

water::water(int startX, int startY, BITMAP* out, int shared, water*)
    : sfx(startX, startY, out, shared), band(data_files::pictures::WATER) {
  resetSFX(true);
  createTimers({6, 50});
}

// Leaves the timers' ticks as the stage set them.
void water::resetSFX(bool on) {
  resetPlace(on);
  alpha = 128;
  waterLen = DEFAULT_LEN;
  waveOn = true;
  waveOffset = HIGHEST_WAVE;
  waveDir = 1;
}

void water::setWaveSpeed(int tick) {
  if (tick == -1)
    waveOn = false;
  else
    timers[WAVE].setTick(tick);
}

// The surface bobs between HIGHEST_WAVE and 4; a still surface sits at 1.
void water::bob() {
  if (!waveOn) {
    waveOffset = 1;
    return;
  }
  // The direction is chosen before the step: at 3 the offset still goes on to 4, and the next call
  // turns it.
  if (waveOffset > 3) waveDir = -1;
  if (waveOffset < -1) waveDir = 1;
  if (timers[WAVE].isOn()) waveOffset += waveDir;
}

void water::placeSFX(int scrollX, int scrollY) {
  if (!enabled) return;
  placeOnScreen(scrollX, scrollY);
  if (alpha <= 0) return;
  if (timers[SCROLL].isOn()) band.rotateLeft();
  bob();
}

void water::drawSFX(int, int) const {
  if (!enabled || alpha <= 0) return;
  beginTranslucent(alpha);
  for (int i = 0; i < waterLen; ++i)
    draw_trans_sprite(outBitmap, band.picture, i * COPY_SPACING + screenX + FIRST_COPY_X, screenY + waveOffset);
  endTranslucent();
}
