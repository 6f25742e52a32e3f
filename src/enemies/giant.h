// The giant: a big walker pacing its stretch of floor and shooting; sixteen strikes.
#pragma once
#include "enemies/enemy.h"

class giant : public enemy {
 public:
  giant(const char* file, int startX, int startY, BITMAP* out, int shared, giant* prototype);

  // Fires the first idle bullet at the hero while a shot is pending.
  void shootBullet();
  void setMinX(int x) { minX = x; }
  void setMaxX(int x) { maxX = x; }

 private:
  bool shotPending = false;
  int minX = 0, maxX = 0;  // walking range, world x
};
