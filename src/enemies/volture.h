// The volture: a big bird that takes off from where it is placed and flies straight on the
// way it faces, at a constant height; two strikes, each making it recoil for a moment;
// once dead it stays in the air in its last frame until the stage is reset.
#pragma once
#include "enemies/enemy.h"

class volture : public enemy {
 public:
  static constexpr roster_row ROW = {
      .name = "volture",
      .sheet = sheets::VOLTURE,
      .count = 1,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH},
      .followsHero = false,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
      .contact = {.magicTest = {4, 6, 2}},
      .seen = seen_from::FLYING_LEFT,
  };

  static constexpr int DEATH_TIMER = 1, RECOIL_TIMER = 2, WING_TIMER = 3;
  static constexpr int SPARE_TIMER_0 = 0;  // paces nothing of the volture's (see timer_ticks)

  volture(const char* file, int startX, int startY, BITMAP* out, int shared, volture* prototype);

  void resetObj(bool on);
  void animSprite();
  // Sets the contact flags from the frame, then places it and its bullets.
  void place(int scrollX, int scrollY);

  bool isFlying() const { return flying; }
  bool isHurt() const { return hurt; }
  bool isDying() const { return dying; }
  bool isDone() const { return done; }

 private:
  void dieOnFrame();
  void fly();
  void recoil(strike_result strike);

  int dx = 0, dy = 0;
  bool hurt = false, flying = false, done = false, dying = false;
};
