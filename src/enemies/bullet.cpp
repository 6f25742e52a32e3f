/*
 * Flies a projectile along a straight line fixed at the moment of the shot. shoot() needs frames
 * from lendFrames() first; then animSprite() moves the bullet, place() turns its frames, and the
 * fired flag gates both until the flight ends.
 */
#include "enemies/bullet.h"

#include <cstdlib>

#include "core/base/helpers.h"

namespace {
const sheet_layout NO_SHEET = {0, 1, 0, 0, false};
const sprite_placement BULLET_PLACEMENT = {sheets::BULLET_DX, sheets::BULLET_DY, -32};
}  // namespace

step aimedStep(int x, int y, int targetX, int targetY, int speed) {
  const fixed a = itofix(angle2P(x, y, targetX, targetY));
  // The sine is negated because screen y grows downward. At speed 3 on a diagonal each part is
  // 2.12, rounded to 2.
  return {fixtoi(fixmul(itofix(speed), fixcos(a))), -fixtoi(fixmul(itofix(speed), fixsin(a)))};
}

bullet::bullet(const char*, BITMAP* out, int sharedIndex, int firstFrame, int lastFrame, int mode)
    : sprite(NO_SHEET, BULLET_PLACEMENT), firstFrame(firstFrame), lastFrame(lastFrame), mode(mode) {
  shared = sharedIndex;
  setOutBitmap(out);
  resetObj();
  // Four more timers that pace nothing tick on beside it (the state hash counts them).
  createTimers({TURN_TICK, 0, 0, 0, 0});
}

void bullet::lendFrames(const sprite* owner, int count) {
  assignSpriteFrame(owner);
  lent = count;
}

void bullet::resetObj() {
  worldX = 0;
  worldY = 100;
  dx = dy = 0;
  actFrame = firstFrame;
  lifetime = LIFETIME;
  speed = 3;
  fired = flip = false;
  harmful = true;
}

void bullet::shoot(int x, int y, int targetX, int targetY, bool facingLeft) {
  // A range ending at frame 40 with only 24 lent is refused, which keeps drawSprite() within the
  // borrowed frames.
  if (fired || lastFrame >= lent) return;
  actFrame = firstFrame;
  flip = facingLeft;
  fired = harmful = true;
  worldX = x;
  worldY = y;
  lifetime = LIFETIME;
  const step aim = aimedStep(x, y, targetX, targetY, speed);
  dx = aim.dx;
  dy = aim.dy;
  if (mode == 1) {
    // An aimed step of 0 becomes 2, and -3 while facing right becomes 3.
    const int ahead = std::abs(dx) < 2 ? 2 : std::abs(dx);
    dx = flip ? -ahead : ahead;
  }
}

void bullet::hit() {
  fired = harmful = false;
  lifetime = 0;
  worldX = worldY = 0;
  actFrame = 0;
}

void bullet::place(int scrollX, int scrollY) {
  placeOnScreen(scrollX, scrollY);
  if (fired && timers[TURN_TIMER].isOn() && ++actFrame > lastFrame) actFrame = firstFrame;
}

void bullet::drawSprite() const {
  if (!fired) return;
  // Drawn without a visibility test: the flight ends as soon as the bullet leaves the screen.
  if (flip)
    draw_sprite_h_flip(outBitmap, frames[actFrame], screenX, screenY);
  else
    draw_sprite(outBitmap, frames[actFrame], screenX, screenY);
}

void bullet::animSprite() {
  if (!fired) return;
  // The first count below LIFETIME makes canHit() true; running out does not end the flight here.
  --lifetime;
  if (!inFlightWindow()) fired = false;
  worldX += dx;
  worldY += dy;
}
