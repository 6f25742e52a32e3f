#include "enemies/ghost.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{25, 1, 46, 46, false}, {23, 12, -446}, 2, 100};
}

ghost::ghost(const char* file, int startX, int startY, BITMAP* out, int shared, ghost* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {10, 2, random(100) + 50, random(200) + 150, 0}) {
  resetObj(true);
}
