// The red vexmire: a red demon that sleeps where it is placed until the hero comes
// close, then hovers around him and dives; five strikes; a vase carrier.
#pragma once
#include "enemies/enemy.h"

class red_vexmire : public enemy {
 public:
  red_vexmire(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire* prototype);

  bool isSleep() const { return sleep; }
  // Takes the vase with a chance of one in 501, only while asleep.
  void attachVase(bonus* v);

 private:
  bool sleep = false;
};
