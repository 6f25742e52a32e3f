// A translucent water surface: a picture repeated across the stage, scrolling sideways and
// bobbing up and down.
#pragma once
#include "effects/sfx.h"

class water : public sfx {
 public:
  // The copies lie side by side from FIRST_COPY_X left of the start; the surface bobs
  // up to HIGHEST_WAVE above it. A stage that sets no length draws DEFAULT_LEN copies.
  static const int COPY_SPACING = 192, FIRST_COPY_X = -128, DEFAULT_LEN = 5;
  static const int HIGHEST_WAVE = -2;

  water(int startX, int startY, BITMAP* out, int shared, water* prototype);

  void resetSFX(bool on);
  // The band as loaded: its drift goes on from try to try, but a game starts afresh.
  void startGame() { band.restart(); }
  // Placed; while it shows, its band turned on its timer and its wave bobbing.
  void placeSFX(int scrollX, int scrollY);
  void drawSFX(int scrollX, int scrollY) const;
  void setScrollSpeed(int tick) { timers[SCROLL].setTick(tick); }
  // -1 stops the bobbing (and keeps the tick); any other value is the wave timer's tick.
  void setWaveSpeed(int tick);
  void setWaterLen(int copies) { waterLen = copies; }
  void setAlpha(int a) { alpha = a; }

  int alpha = 128;
  int waterLen = DEFAULT_LEN;
  bool waveOn = true;
  int waveOffset = HIGHEST_WAVE;
  int waveDir = 1;
  rolling_picture band;

 private:
  static const int SCROLL = 0, WAVE = 1;  // timer slots

  void bob();
};
