// The plant: stands still at its anchor, turns to the hero and shoots at him; three strikes.
#pragma once
#include "enemies/shooter.h"

class plant_mk2 : public stationary_shooter {
 public:
  static constexpr roster_row ROW = {
      .name = "plant",
      .sheet = sheets::PLANT,
      .count = 7,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
      .ground = ground_under::START,
      .seen = seen_from::WAITING,
  };

  plant_mk2(const char* file, int startX, int startY, BITMAP* out, int shared, plant_mk2* prototype);
};
