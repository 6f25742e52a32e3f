#include "enemies/clam.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{25, 3, 46, 46, false}, {23, 12, -62}, 6, 300, {3, 50, 52, 1, 75}};
}

clam::clam(const char* file, int startX, int startY, BITMAP* out, int shared, clam* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {10, 2, random(100) + 60, random(200) + 100, 0}) {
  resetObj(true);
}

void clam::shootBullet() {
  if (shotPending) shootAtHero(worldX, worldY);
}
