// The turtle: enters play near the hero, hides in its shell (hard) and shoots;
// two strikes; a vase carrier.
#pragma once
#include "enemies/enemy.h"

class turtle : public enemy {
 public:
  turtle(const char* file, int startX, int startY, BITMAP* out, int shared, turtle* prototype);

  bool isHard() const { return hard; }
  // Fires the first idle bullet at the hero from just ahead of the anchor.
  void shootBullet();
  // Takes the vase with a chance of one in 501, only in state 4 or 5.
  void attachVase(bonus* v);

 protected:
  int state = 0;
  bool hard = false;
};
