#include "hero/player.h"

namespace {
const sheet_layout PLAYER_SHEET = {25, 7, 46, 46, true, 0, 541, 104, 59};
const sprite_placement PLAYER_PLACEMENT = {23, 12, -46};
}  // namespace

player::player(const char* sheet, int x, int y, BITMAP* out)
    : sprite(PLAYER_SHEET, PLAYER_PLACEMENT) {
  initFrames(sheet, 0, nullptr, out);
  resetPlayer(x, y, true);
  createTimers({2, 2, 3, 130, 4, 16, 70, 1});
}

player::~player() {}

void player::resetPlayer(int x, int y, bool init) {
  startX = x;
  startY = y;
  worldX = posX = x;
  worldY = posY = platY = y;
}

void player::animSprite() {}
void player::moveSprite() {}
void player::platformSprite() {}
void player::drawSprite() {}
void player::calcMax() {}
void player::shootWeapon() {}
void player::shootMagic() {}
void player::takeBonus(int, int) {}
void player::debug() {}
BITMAP* player::getActFrameColP(bool shieldMask) const {
  return colFrames[flip ? 1 : 0][shieldMask ? 125 + actFrame : dress * 25 + actFrame];
}
void player::setHitted(bool h) { hitted = h; }
void player::setShildHit(bool) {}
int player::getActWeapon() const { return 0; }
int player::getNMagic() const { return 9; }
void player::setPlatformMap(map* m) { platformMap = m; }
void player::resetArmour() {}
void player::moveArmour() {}
void player::resetShild() {}
void player::moveShild() {}
void player::drawShild(bool) {}
void player::drawCloak() {}
void player::drawGauge() {}
