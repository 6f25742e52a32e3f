// The little devil: enters play near the hero and flies at him; one strike; a vase
// carrier.
#pragma once
#include "enemies/enemy.h"

class little_devil : public enemy {
 public:
  little_devil(const char* file, int startX, int startY, BITMAP* out, int shared, little_devil* prototype);

  bool isHard() const { return hard; }
  // Fires the first idle bullet at the hero from just ahead of the anchor.
  void shootBullet();
  // Takes the vase with a chance of one in 501, only in state 6.
  void attachVase(bonus* v);

 protected:
  int state = 0;
  bool hard = false;
};
