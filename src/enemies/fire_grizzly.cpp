#include "enemies/fire_grizzly.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{18, 3, 64, 64, false}, {30, 30, -62}, 20, 500, {8, 36, 39, 0, 54}};
}

fire_grizzly::fire_grizzly(const char* file, int startX, int startY, BITMAP* out, int shared, fire_grizzly* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {8, 2, 5, random(100) + 100, 1}) {
  resetObj(true);
}

void fire_grizzly::shootBullet() {
  if (shotPending) shootAtHero(worldX, worldY);
}
