#include "enemies/little_devil.h"

namespace {
const enemy_kind KIND = {{57, 1, 20, 25, false}, {31, 6, -72}, 1, 50, {3, 38, 40, 0, 57}};
}

little_devil::little_devil(const char* file, int startX, int startY, BITMAP* out, int shared, little_devil* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {3, 1, 2, 10, 100}) {
  resetObj(true);
}

void little_devil::shootBullet() { shootAheadAtHero(); }

void little_devil::attachVase(bonus* v) {
  if (state == 6 && !inScreen()) takeVase(v, 500, -21, 1);
}
