#include "enemies/volture.h"

namespace {
const enemy_kind KIND = {{19, 2, 62, 46, false}, {30, 12, -62}, 2, 200};
}

volture::volture(const char* file, int startX, int startY, BITMAP* out, int shared, volture* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype, {4, 2, 5, 10, 0}) {
  resetObj(true);
}
