// The big crab: an indestructible hazard; weapons bounce off it and the magic passes
// through it.
#pragma once
#include "enemies/enemy.h"

class big_crab : public enemy {
 public:
  big_crab(const char* file, int startX, int startY, BITMAP* out, int shared, big_crab* prototype);

  bool isHard() const { return hard; }
  // Fires the first idle bullet at the hero from just ahead of the anchor.
  void shootBullet();
  // Takes the vase with a chance of one in 501, only in state 5 or 6.
  void attachVase(bonus* v);

 protected:
  int state = 0;
  bool hard = false;
};
