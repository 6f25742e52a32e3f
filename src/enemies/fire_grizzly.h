// The fire grizzly: a big walker pacing its stretch of floor and spitting fire;
// twenty strikes.
#pragma once
#include "enemies/enemy.h"

class fire_grizzly : public enemy {
 public:
  fire_grizzly(const char* file, int startX, int startY, BITMAP* out, int shared, fire_grizzly* prototype);

  // Fires the first idle bullet at the hero while a shot is pending.
  void shootBullet();
  void setMinX(int x) { minX = x; }
  void setMaxX(int x) { maxX = x; }

 private:
  bool shotPending = false;
  int minX = 0, maxX = 0;  // walking range, world x
};
