// The boar: patrols its stretch of floor and charges; hard while it recoils; a vase
// carrier.
#pragma once
#include "enemies/enemy.h"

class pork : public enemy {
 public:
  pork(const char* file, int startX, int startY, BITMAP* out, int shared, pork* prototype);

  bool isHard() const { return hard; }
  // Takes the vase with a chance of one in 501, only in state 4 or 5.
  void attachVase(bonus* v);
  void setMinX(int x) { minX = x; }
  void setMaxX(int x) { maxX = x; }

 protected:
  int state = 0;
  bool hard = false;
  int minX = 0, maxX = 0;  // walking range, world x
};
