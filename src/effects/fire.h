// A field of fire: a 220 x 80 heat field, seeded along its bottom row and cooled as it
// rises, shown in colours from dark red to yellow at eleven places of the stage.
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
  // Placed, and the flames rise on their pace.
  void placeSFX(int scrollX, int scrollY);
  void drawSFX(int scrollX, int scrollY) const;
  void setPower(int p) { power = p; }
  // On: the flames get lower toward the right of the field.
  void setFade(bool f) { fade = f; }

  // The heat of column x, row y (0 at the top).
  int heatAt(int x, int y) const { return heat[y][x]; }

  int power = 132;
  bool fade = true;
  // Row after row, so that a row of heat paints a line of the flame in one sweep.
  unsigned char heat[FIELD_H][FIELD_W] = {};
  BITMAP* flame;

 private:
  static const int PACE = 0;  // timer slot

  void seedBottomRow();
  void rise();
  // The flame bitmap from the heat field, line by line.
  void paintFlame();
};
