// A field of fire: a 220 x 80 heat field, seeded along its bottom row and cooled as it
// rises, shown through a palette from dark red to yellow at eleven places of the stage.
#pragma once
#include "effects/sfx.h"

class fire : public sfx {
 public:
  static const int FIELD_W = 220, FIELD_H = 80;

  fire(int startX, int startY, BITMAP* out, int shared, fire* prototype);
  ~fire();
  fire(const fire&) = delete;
  fire& operator=(const fire&) = delete;

  void resetSFX(bool on);
  void drawSFX(int scrollX, int scrollY);
  void setPower(int p) { power = p; }
  // On: the flames get lower toward the right of the field.
  void setFade(bool f) { fade = f; }

  int power = 132;
  bool fade = true;
  unsigned char heat[FIELD_W][FIELD_H] = {};
  int palette[256] = {};
  BITMAP* flame;

 private:
  static const int PACE = 0;  // timer slot

  void seedBottomRow();
  void rise();
  void setHeat(int x, int y, int v);
};
