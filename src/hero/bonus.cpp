#include "hero/bonus.h"

namespace {
const sheet_layout LAYOUT = {25, 3, 46, 46, false};
const sprite_placement PLACEMENT = {23, 12, -32};
}  // namespace

bonus::bonus(const char* sheet, int x, int y, BITMAP* out, int, int sharedIndex, bonus* prototype)
    : sprite(LAYOUT, PLACEMENT), startX(x), startY(y) {
  initFrames(sheet, sharedIndex, prototype, out);
  resetObj(true, NOTHING);
  takeble = 0;
  createTimers({2, 150, 0, 0, 0});
}

void bonus::resetObj(bool on, int t) {
  active = on;
  type = t;
}
int bonus::getExtra() const { return 0; }
void bonus::setTaked(bool t) {}
void bonus::animSprite() {}
void bonus::platformSprite() {}
void bonus::drawSprite(int scrollX, int scrollY) { placeOnScreen(scrollX, scrollY); }
