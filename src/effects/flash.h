// A lightning flash: while the hero is inside its zone (right of and below the start
// point), every so often the sky band behind the tile layers turns white, flickers twice,
// fades through grey to black, and thunder sounds.
#pragma once
#include "effects/sfx.h"

class flash : public sfx {
 public:
  flash(int startX, int startY, BITMAP* out, int shared, flash* prototype);
  ~flash();
  flash(const flash&) = delete;
  flash& operator=(const flash&) = delete;

  // The flash has one sound: the thunder.
  void loadSample(const char* file, int slot);
  void resetSFX(bool on);
  void animSFX();
  void drawSFX(int scrollX, int scrollY) const;
  bool isOn() const { return flashing; }

  bool armed = true;
  bool flashing = false;
  int flashStep = 0;
  int colour = 0;
  SAMPLE* sample = nullptr;

 private:
  static const int FLICKER = 0, INTERVAL = 1;  // timer slots

  bool heroInZone() const { return *ctrlX >= startX && *ctrlY >= startY; }
  void startFlash();
  void stepFlash();
};
