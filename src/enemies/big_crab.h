// The big crab: an indestructible hazard that sits at its start position and plays a
// short loop. It always hurts on contact; weapons bounce off it and the magic passes
// through it. It never dies, never shoots and never takes a vase.
#pragma once
#include "enemies/lurker.h"

class big_crab : public lurker {
 public:
  static constexpr roster_row ROW = {
      .name = "big crab",
      .sheet = sheets::BIG_CRAB,
      .count = 2,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH, data_files::fx::SPRING},
      .followsHero = true,
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = false,
      .contact = {.weapon = weapon_meets::ARMOUR, .magicPasses = true, .shotsHurt = false},
      .ground = ground_under::START,
      .seen = seen_from::WAITING,
  };

  static constexpr int LOOPING = 1;  // its only state once in play

  big_crab(const char* file, int startX, int startY, BITMAP* out, int shared, big_crab* prototype);

  void animSprite();
};
