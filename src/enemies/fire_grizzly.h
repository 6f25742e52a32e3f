// The fire grizzly: a big walker pacing its stretch of floor and spitting fire; twenty
// strikes. Every grizzly follows the highest ground of its column.
#pragma once
#include "enemies/big_walker.h"

class fire_grizzly : public big_walker {
 public:
  static constexpr roster_row ROW = {
      .name = "fire grizzly",
      .sheet = sheets::FIRE_GRIZZLY,
      .count = 6,
      .sounds = {data_files::fx::BIG_HIT, data_files::fx::BIG_DEATH, data_files::fx::STEP},
      .followsHero = true,
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = false,
      .stretch = stretch_walk::HIGHEST,
  };

  fire_grizzly(const char* file, int startX, int startY, BITMAP* out, int shared, fire_grizzly* prototype);
};
