// The giant: a big walker pacing its stretch of floor and throwing rocks; sixteen strikes.
// Only the prototype follows the ground; the others walk at their start height.
#pragma once
#include "enemies/big_walker.h"

class giant : public big_walker {
 public:
  static constexpr roster_row ROW = {
      .name = "giant",
      .sheet = sheets::GIANT,
      .count = 6,
      .sounds = {data_files::fx::BIG_HIT, data_files::fx::BIG_DEATH, data_files::fx::STEP},
      .followsHero = true,
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = false,
      .stretch = stretch_walk::PROTOTYPE_HIGHEST,
  };

  giant(const char* file, int startX, int startY, BITMAP* out, int shared, giant* prototype);
};
