// The head-up display: player label and score, stage time, the current weapon in its box,
// the spare lives and, in gold armour, the magic gauge. It reads everything it shows through
// pointers handed out once at start-up, so it needs no per-frame input.
#pragma once
#include <allegro.h>

#include "world/sprite.h"

class osd : public sprite {
 public:
  // The two ints are not used; the display always sits at the screen's top-left.
  osd(const char* sheet, int, int, BITMAP* out, int shared, osd* prototype);

  void setLivesP(int* p) { livesP = p; }
  void setScoreP(int* p) { scoreP = p; }
  void setMagicpwP(bool* p) { magicpwP = p; }
  void setMagicGaugeP(int* p) { magicGaugeP = p; }
  void setMinSecP(int* minutes, int* seconds) {
    minP = minutes;
    secP = seconds;
  }
  // Kinds 0 to 5 pick their icon; other values keep the current one.
  void setActWeapon(int kind, bool powered);

  void drawOSD(int, int) const;
  void timeOSD() { timeSprite(); }
  void animOSD() {}
  void debug() {}

  int getWeaponFrame() const { return weaponFrame; }

 private:
  // Draws a frame translucently at (x, y) from the display's origin.
  void drawTranslucentAt(int frame, int x, int y) const;
  void drawTime() const;
  void drawWeaponBox() const;
  void drawScore() const;
  void drawLives() const;
  void energyBar() const;

  int originX = 0, originY = 0;
  int* livesP = nullptr;
  int* scoreP = nullptr;
  int* magicGaugeP = nullptr;
  int* minP = nullptr;
  int* secP = nullptr;
  int weaponFrame = 6;
  bool powerUp = false;
  bool* magicpwP = nullptr;
};
