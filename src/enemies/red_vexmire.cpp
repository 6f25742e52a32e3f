#include "enemies/red_vexmire.h"

#include "core/helpers.h"

namespace {
const enemy_kind KIND = {{25, 1, 46, 46, false}, {23, 12, -32}, 5, 300};
}

red_vexmire::red_vexmire(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {3, random(80) + 280, random(150) + 400, 2, 3}) {
  resetObj(true);
}

void red_vexmire::attachVase(bonus* v) {
  if (sleep && !inScreen()) takeVase(v, 500, 0, 8);
}
