// A translucent water surface: a picture repeated across the stage, scrolling sideways and
// bobbing up and down.
#pragma once
#include "effects/sfx.h"

class water : public sfx {
 public:
  static const int COPY_SPACING = 192;

  water(int startX, int startY, BITMAP* out, int shared, water* prototype);

  void resetSFX(bool on);
  void drawSFX(int scrollX, int scrollY);
  void setScrollSpeed(int tick) { timers[SCROLL].setTick(tick); }
  // -1 stops the bobbing (and keeps the tick); any other value is the wave timer's tick.
  void setWaveSpeed(int tick);
  void setWaterLen(int copies) { waterLen = copies; }
  void setAlpha(int a) { alpha = a; }

  int alpha = 128;
  int waterLen = 5;
  bool waveOn = true;
  int waveOffset = -2;
  int waveDir = 1;
  rolling_picture band;

 private:
  static const int SCROLL = 0, WAVE = 1;  // timer slots

  void bob();
};
