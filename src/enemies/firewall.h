// The fire column: rises from its foot, burns and sinks back in its own rhythm. It cannot
// be struck; every active column hurts on contact.
#pragma once
#include "enemies/enemy.h"

class firewall : public enemy {
 public:
  firewall(const char* file, int startX, int startY, int maxY, int count, BITMAP* out,
           int shared, firewall* prototype);

  void setMaxY(int y) { maxY = y; }
  void setCount(int c) { count = c; }
  // The cycle count at which a waiting column rises.
  void setMaxCount(int c) { maxCount = c; }

 private:
  int maxY, count;
  int maxCount = 30;
};
