#include "hero/weapon.h"

namespace {
const sheet_layout LAYOUT = {25, 5, 46, 46, true};
const sprite_placement PLACEMENT = {23, 12, -32};
}  // namespace

weapon::weapon(const char* sheet, BITMAP* out, int sharedIndex, weapon* prototype)
    : sprite(LAYOUT, PLACEMENT) {
  initFrames(sheet, sharedIndex, prototype, out);
  createTimers({1, 1, 0, 0, 0});
}

int weapon::setActWeapon(int k, bool powered) {
  kind = k;
  return 1;
}

int weapon::minIndex(int k, bool powered) {
  kind = k;
  return 0;
}

void weapon::shoot(int x, int y, bool left, int dir, int layer, bool crouch, bool up, bool down,
                   bool powered) {}
void weapon::animSprite() {}
void weapon::drawSprite(int scrollX, int scrollY) { placeOnScreen(scrollX, scrollY); }
void weapon::strikeFloor(int scrollX, int scrollY) {}
void weapon::hit(int n) {}
void weapon::hitSoft() {}
void weapon::hitHard() {}
void weapon::hitGround(int groundY) {}
