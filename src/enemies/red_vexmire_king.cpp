#include "enemies/red_vexmire_king.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{15, 1, 76, 46, false}, {38, 12, -76}, 12, 500};
}

red_vexmire_king::red_vexmire_king(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire_king* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {3, random(80) + 280, random(150) + 400, 2, 3}) {
  resetObj(true);
}
