#include "enemies/big_crab.h"

namespace {
const enemy_kind KIND = {{12, 2, 92, 49, false}, {31, 6, -72}, 2, 200, {3, 38, 40, 0, 24}};
}

big_crab::big_crab(const char* file, int startX, int startY, BITMAP* out, int shared, big_crab* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {3, 4, 2, 10, 100}) {
  resetObj(true);
}

void big_crab::shootBullet() { shootAheadAtHero(); }

void big_crab::attachVase(bonus* v) {
  if ((state == 5 || state == 6) && !inScreen()) takeVase(v, 500, 0, -32);
}
