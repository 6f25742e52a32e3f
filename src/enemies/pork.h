// The boar: patrols its stretch of floor at a walk, pausing now and then; struck, it
// recoils and then charges back and forth at double speed until it dies. Twelve strikes;
// a vase carrier. Its bullets never fly.
#pragma once
#include "enemies/lurker.h"

class pork : public lurker {
 public:
  static constexpr roster_row ROW = {
      .name = "boar",
      .sheet = sheets::PORK,
      .count = 4,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH, data_files::fx::SPRING},
      .followsHero = true,
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = true,
      .contact = {.weapon = weapon_meets::STRIKE_UNLESS_HARD, .shotsHurt = false},
      .ground = ground_under::START,
      .stretch = stretch_walk::ON_GROUND,
  };

  // The states of its machine.
  static constexpr int START = 0, PAUSE = 3, PATROL = 4, CHARGE = 5, DYING = 7, RECOIL = 8;
  static constexpr int ENERGY = 12;  // given as it enters play

  pork(const char* file, int startX, int startY, BITMAP* out, int shared, pork* prototype);

  void animSprite();
  // Takes the vase with a chance of one in 501, only while patrolling or charging.
  void attachVase(bonus* v);
  void setMinX(int x) { minX = x; }
  void setMaxX(int x) { maxX = x; }
  // A stage spot's own values: its stretch of floor.
  void setSpotValues(int a, int b, int) {
    setMinX(a);
    setMaxX(b);
  }

 private:
  void strike();
  void enterPlay();
  void recoil();
  // Walks at `speed`, turning at the limits, on the ground.
  void pace(int speed);
  void pause();
  void dying();

  int nextState = CHARGE;
  int minX = 0, maxX = 0;  // walking range, world x
};
