// The turtle: waits unseen and, while the hero is in its stretch of the stage, drops in
// beside him as a bouncing shell or walks in; it comes out of its shell, walks, shoots and
// retreats into the shell again, where weapons bounce off it. Two strikes; a vase carrier.
#pragma once
#include "enemies/lurker.h"

class turtle : public lurker {
 public:
  static constexpr roster_row ROW = {
      .name = "turtle",
      .sheet = sheets::TURTLE,
      .count = 4,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH, data_files::fx::SPRING},
      .followsHero = true,
      .needsMap = true,
      .walksOnGround = true,
      .carriesVases = true,
      .contact = {.weapon = weapon_meets::STRIKE_UNLESS_HARD},
      .risesUpTo = PLACE_RANGE,
  };

  // The states of its machine.
  static constexpr int WAITING = 0, BOUNCING = 1, FALLING = 2, RESTING = 3, WALKING = 4, WALKING_IN = 5, SHOOTING = 6,
                       RETREATING = 7, DYING = 8, LANDING = 9, EMERGING = 10;

  turtle(const char* file, int startX, int startY, BITMAP* out, int shared, turtle* prototype);

  void resetObj(bool on);
  void animSprite();
  // Takes the vase with a chance of one in 501, only while walking or walking in.
  void attachVase(bonus* v);

 private:
  void wait();
  void dropIn();
  void walkIn();
  void fall();
  void land();
  void bounce();
  void rest();
  void emerge();
  void retreat();
  void walk();
  void shoot();
  void walkInStep();
  void dying();
  // Moves by (dx, dy) with gravity pulling at every firing of the gravity timer.
  void flyShell();

 protected:
  int gravity = 0;
};
