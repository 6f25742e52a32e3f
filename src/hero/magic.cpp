#include "hero/magic.h"

namespace {
const sheet_layout LAYOUT = {24, 4, 48, 48, true};
const sprite_placement PLACEMENT = {23, 8, -48};
}  // namespace

magic::magic(const char* sheet, BITMAP* out, int sharedIndex, magic* prototype)
    : sprite(LAYOUT, PLACEMENT) {
  initFrames(sheet, sharedIndex, prototype, out);
  createTimers({1, 2, 1, 0, 0});
}

void magic::shoot(int x, int y, bool left, int dir, int layer, bool, bool, bool) {}
void magic::animSprite() {}
void magic::drawSprite(int scrollX, int scrollY) {}
void magic::hitSoft(int i) {}
void magic::hitHard(int i) {}
