// The plant: stands still at its anchor, turns to the hero and shoots at him; three strikes.
#pragma once
#include "enemies/shooter.h"

class plant_mk2 : public stationary_shooter {
 public:
  plant_mk2(const char* file, int startX, int startY, BITMAP* out, int shared, plant_mk2* prototype);
};
