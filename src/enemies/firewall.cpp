#include "enemies/firewall.h"

namespace {
const enemy_kind KIND = {{25, 1, 46, 100, false}, {23, 12, -32}, 0, 0};
}

firewall::firewall(const char* file, int startX, int startY, int maxY, int count, BITMAP* out,
                   int shared, firewall* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {16, 3, 0, 0, 0}),
      maxY(maxY),
      count(count) {
  resetObj(true);
}
