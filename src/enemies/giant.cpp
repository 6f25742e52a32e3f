#include "enemies/giant.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{25, 3, 46, 46, false}, {23, 12, -62}, 16, 400, {4, 50, 53, 0, 75}};
}

giant::giant(const char* file, int startX, int startY, BITMAP* out, int shared, giant* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {8, 2, 4, random(100) + 100, 1}) {
  resetObj(true);
}

void giant::shootBullet() {
  if (shotPending) shootAtHero(worldX, worldY);
}
