// The plant: stands still at its anchor and shoots at the hero; three strikes.
#pragma once
#include "enemies/enemy.h"

class plant_mk2 : public enemy {
 public:
  plant_mk2(const char* file, int startX, int startY, BITMAP* out, int shared, plant_mk2* prototype);

  // Fires the first idle bullet at the hero while a shot is pending.
  void shootBullet();

 private:
  bool shotPending = false;
};
