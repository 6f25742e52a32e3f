// The clam: sits at the water's edge facing one side and shoots ahead; six strikes.
#pragma once
#include "enemies/enemy.h"

class clam : public enemy {
 public:
  clam(const char* file, int startX, int startY, BITMAP* out, int shared, clam* prototype);

  // Fires the first idle bullet at the hero while a shot is pending.
  void shootBullet();
  void setSide(int s) { side = s; }

 private:
  bool shotPending = false;
  int side = 0;  // the side it faces: 0 or 1
};
