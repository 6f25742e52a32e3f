#include "enemies/bat.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{25, 1, 46, 46, false}, {23, 12, -446}, 2, 100};
}

bat::bat(const char* file, int startX, int startY, BITMAP* out, int shared, bat* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {7, 1, random(700) + 100, 0, 0}) {
  resetObj(true);
}
