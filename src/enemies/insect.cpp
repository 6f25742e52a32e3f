#include "enemies/insect.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{24, 1, 49, 46, false}, {23, 12, -484}, 1, 100};
}

insect::insect(const char* file, int startX, int startY, BITMAP* out, int shared, insect* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {2, 1, random(500) + 50, 0, 0}) {
  resetObj(true);
}
