#include "enemies/blade.h"

namespace {
const enemy_kind KIND = {{25, 1, 46, 46, false}, {23, 12, -32}, 0, 0};
}

blade::blade(const char* file, int startX, int startY, int maxY, int count, BITMAP* out,
             int look, int shared, blade* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {16, 0, 0, 0, 0}),
      maxY(maxY),
      count(count),
      look(look) {
  resetObj(true);
}
