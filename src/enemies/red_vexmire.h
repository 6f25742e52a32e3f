// The red vexmire: a red flying demon; five strikes; a vase carrier while asleep.
#pragma once
#include "enemies/vexmire.h"

class red_vexmire : public vexmire {
 public:
  static constexpr roster_row ROW = {
      .name = "red vexmire",
      .sheet = sheets::RED_VEXMIRE,
      .count = 3,
      .sounds = {data_files::fx::BIG_HIT, data_files::fx::BIG_DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = true,
      .seen = seen_from::WAITING,
  };

  red_vexmire(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire* prototype);

  // Takes the vase with a chance of one in 501, only while asleep.
  void attachVase(bonus* v);
};
