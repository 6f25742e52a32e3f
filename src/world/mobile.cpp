#include "world/mobile.h"

namespace {
const sheet_layout LAYOUT = {22, 3, 48, 54, false};
const sprite_placement PLACEMENT = {24, 20, -48};
}  // namespace

mobile::mobile(const char* sheet, const char* datFile, int x, int y, int a, int b, int t,
               BITMAP* out, int sharedIndex, mobile* prototype)
    : sprite(LAYOUT, PLACEMENT), startX(x), startY(y), type(t) {
  initFrames(sheet, sharedIndex, prototype, out);
  createTimers({4, 1, 0, 0, 0});
}

void mobile::loadMobile(const char* datFile) {}
void mobile::resetObj(bool on) { active = on; }
void mobile::animSprite() {}
void mobile::drawSprite(int scrollX, int scrollY) { placeOnScreen(scrollX, scrollY); }
void mobile::debug() {}
int mobile::getBonusSeq(int dress, bool shield, bool powerUp) const { return 0; }
