#include "effects/flash.h"
#include "core/base/view_size.h"

#include "core/base/resources.h"
#include "core/shell/sound_settings.h"

flash::flash(int startX, int startY, BITMAP* out, int shared, flash*) : sfx(startX, startY, out, shared) {
  resetSFX(true);
  createTimers({3, 200});
}

flash::~flash() {
  if (sample) destroy_sample(sample);
}

void flash::loadSample(const char* file, int) { sample = requireSample(file); }

void flash::resetSFX(bool on) {
  resetPlace(on);
  armed = true;
  flashing = false;
  flashStep = 0;
  colour = makecol32(0, 0, 0);
}

void flash::animSFX() {
  if (!enabled || !(heroInZone() || flashing)) return;
  if (armed && timers[INTERVAL].isOn()) startFlash();
  if (flashing) stepFlash();
}

void flash::startFlash() {
  armed = false;
  flashing = true;
  flashStep = 0;
  if (sample) play_sample(sample, effectVolume(), 150, 1000, 0);
}

// White with a black flicker at each of the first two openings of the flicker timer, then
// a fade through grey from 250 down to 50, then black until the next flash.
void flash::stepFlash() {
  if (flashStep < 3) {
    colour = makecol32(255, 255, 255);
    if (timers[FLICKER].isOn()) {
      ++flashStep;
      colour = makecol32(0, 0, 0);
    }
  }
  if (flashStep > 2) {
    ++flashStep;
    const int v = 290 - 10 * flashStep;
    colour = makecol32(v, v, v);
  }
  if (flashStep == 25) {
    armed = true;
    flashing = false;
    timers[INTERVAL].reset();
    colour = makecol32(0, 0, 0);
  }
}

void flash::drawSFX(int, int) const {
  if (!enabled) return;
  // The lit band lies behind every tile layer, whatever the scroll.
  rectfill(outBitmap, 0, 70, VIEW_W, VIEW_H, colour);
}
