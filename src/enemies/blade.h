// The falling blade: hangs at its start height, drops to its lowest point and is pulled
// up again, for ever. It cannot be struck; every active blade hurts on contact.
#pragma once
#include "enemies/enemy.h"

class blade : public enemy {
 public:
  // `look`: the sheet frame it is drawn with (0 or 1).
  blade(const char* file, int startX, int startY, int maxY, int count, BITMAP* out, int look,
        int shared, blade* prototype);

  void setMaxY(int y) { maxY = y; }
  void setCount(int c) { count = c; }

 private:
  int maxY, count;
  int look;
};
