// The bat: unseen until it swoops at the hero, flying a straight course toward where he
// stood at its launch; two strikes. Out of its window it waits, staying armed.
#pragma once
#include "enemies/flyer.h"

class bat : public flyer {
 public:
  static constexpr roster_row ROW = {
      .name = "bat",
      .sheet = sheets::BAT,
      .count = 8,
      .sounds = {data_files::fx::HIT, data_files::fx::ZOMBIE_DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
      .contact = {.magicTest = {4, 4, 2}},
  };

  bat(const char* file, int startX, int startY, BITMAP* out, int shared, bat* prototype);

  void animSprite();

 private:
  void swoopAtHero();
};
