// The clam: sits at the water's edge facing the side the stage gives it and shoots ahead,
// aimed only in height; six strikes.
#pragma once
#include "enemies/shooter.h"

class clam : public stationary_shooter {
 public:
  static constexpr roster_row ROW = {
      .name = "clam",
      .sheet = sheets::CLAM,
      .count = 8,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
      .contact = {.magicTest = {4, 6, 2}},
      .ground = ground_under::START,
      .seen = seen_from::WAITING,
  };

  clam(const char* file, int startX, int startY, BITMAP* out, int shared, clam* prototype);

  // true: faces left. Kept by every reset.
  void setSide(bool side) { flip = side; }
  // A stage spot's own value: its side.
  void setSpotValues(int a, int, int) { setSide(a); }
};
