// The red vexmire king: the stage's end guardian, a wider red vexmire with twelve strikes
// and a straight dive; at the end of its death it places the stage's exit key.
#pragma once
#include "enemies/vexmire.h"

class red_vexmire_king : public vexmire {
 public:
  static constexpr roster_row ROW = {
      .name = "king",
      .sheet = sheets::RED_VEXMIRE_KING,
      .count = 1,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
  };

  red_vexmire_king(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire_king* prototype);

  void animSprite();
  // The key it places where it dies.
  void setExitKeyP(bonus* key) { exitKey = key; }

 private:
  void placeExitKey();

  bonus* exitKey = nullptr;
};
