#include "enemies/turtle.h"

namespace {
const enemy_kind KIND = {{19, 3, 62, 40, false}, {31, 6, -72}, 2, 200, {3, 38, 40, 0, 57}};
}

turtle::turtle(const char* file, int startX, int startY, BITMAP* out, int shared, turtle* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {3, 4, 2, 10, 100}) {
  resetObj(true);
}

void turtle::shootBullet() { shootAheadAtHero(); }

void turtle::attachVase(bonus* v) {
  if ((state == 4 || state == 5) && !inScreen()) takeVase(v, 500, 0, -32);
}
