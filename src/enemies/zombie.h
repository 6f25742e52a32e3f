// The zombie: the slow undead walker, one step per firing of its step timer.
#pragma once
#include "enemies/undead.h"

class zombie : public undead {
 public:
  static constexpr roster_row ROW = {
      .name = "zombie",
      .sheet = sheets::ZOMBIE,
      .count = 10,
      .sounds = {data_files::fx::ZOMBIE_RISE, data_files::fx::ZOMBIE_DEATH},
      .followsHero = true,  // grace keeps its rise away from him
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = false,
      // It falls without a spark.
      .contact = {.sparks = false},
      .risesUpTo = PLACE_RANGE,
  };

  zombie(const char* file, int startX, int startY, BITMAP* out, int shared, zombie* prototype);
};
