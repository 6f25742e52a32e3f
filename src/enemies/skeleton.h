// The skeleton: the quicker undead walker (speed 1 or 2, a step every frame), drawn with
// an overlay frame, and a vase carrier.
#pragma once
#include "enemies/undead.h"

class skeleton : public undead {
 public:
  static constexpr roster_row ROW = {
      .name = "skeleton",
      .sheet = sheets::SKELETON,
      .count = 8,
      .sounds = {data_files::fx::SKELETON_RISE, data_files::fx::SKELETON_DEATH},
      .followsHero = true,  // grace keeps its rise away from him
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = true,
      // It falls without a spark.
      .contact = {.sparks = false},
      .risesUpTo = PLACE_RANGE,
  };

  skeleton(const char* file, int startX, int startY, BITMAP* out, int shared, skeleton* prototype);

  // The body, then the bones' overlay.
  void drawSprite(int scrollX, int scrollY) const;
  // Takes the vase with a chance of one in 201, only while not rising.
  void attachVase(bonus* v);
};
