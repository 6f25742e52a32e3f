#include "enemies/pork.h"

namespace {
const enemy_kind KIND = {{17, 3, 67, 53, false}, {31, 18, -72}, 2, 300, {3, 38, 40, 0, 51}};
}

pork::pork(const char* file, int startX, int startY, BITMAP* out, int shared, pork* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {6, 4, 3, 10, 100}) {
  resetObj(true);
}

void pork::attachVase(bonus* v) {
  if ((state == 4 || state == 5) && !inScreen()) takeVase(v, 500, 0, -32);
}
