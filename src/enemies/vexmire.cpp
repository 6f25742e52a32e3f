#include "enemies/vexmire.h"

#include <cstdlib>

namespace {
const int WAKE_DX = 99, WAKE_DY = 79;
const int RISE_WITHIN_DY = 60, SINK_BEYOND_DY = 130, HOVER_STEP = 3;
const int BACK_OFF_WITHIN_DX = 119, CLOSE_IN_BEYOND_DX = 150;
const int CLOSE_PASS_DX = 17, DASH_STEP = 3, DASH_END_DX = 140;

// The red vexmire's dive grows with how many times over the hero's coordinate holds its
// own. A demon at coordinate 0 takes the smallest step instead of dividing by zero.
int ratio(int hero, int own) { return own == 0 ? 0 : hero / own; }

const frame_range LIVING = {vexmire::SLEEP_FRAME, vexmire::STUN_FRAME};
}  // namespace

vexmire::vexmire(const vexmire_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
                 const vexmire* prototype)
    : enemy(kind.family, file, startX, startY, out, shared, prototype), kind(kind) {
  resetObj(true);
}

void vexmire::resetObj(bool on) {
  enemy::resetObj(on);
  dx = dy = 0;
  sleep = flip = true;
  stun = dash = awake = done = dive = dying = false;
}

void vexmire::animSprite() {
  if (!active || done) return;
  if (dying) {
    dieOnFrame();
    return;
  }
  const strike_result strike = takeStrike();
  if (strike != strike_result::NONE)
    reel(strike);
  else
    fly();
}

void vexmire::dieOnFrame() {
  if (!stepTowardFrame(DEATH_TIMER, DEAD_FRAME)) return;
  dying = dash = false;
  done = true;
  dx = dy = 0;
}

void vexmire::reel(strike_result strike) {
  dy = 0;
  actFrame = STUN_FRAME;
  dying = strike == strike_result::KILLED;
  dash = dive = false;
  awake = true;
  sleep = false;
  stun = true;
  timers[STUN_TIMER].reset();
}

void vexmire::fly() {
  const int ddx = *ctrlX - worldX, ddy = *ctrlY - worldY;
  wakeWhenHeroIsNear(ddx, ddy);
  if (sleep) actFrame = SLEEP_FRAME;
  if (awake) {
    loopFrames(WING_TIMER, FIRST_WING_FRAME, LAST_WING_FRAME);
    flip = *ctrlX < worldX;
    if (!dash && !dive) hover(ddx, ddy);
    if (dash && std::abs(ddx) > DASH_END_DX) endAttack();
    if (dive && *ctrlY + kind.diveEndDepth < worldY) endAttack();
  }
  if (stun) holdStunned();
  worldY += dy;
  worldX += dx;
}

void vexmire::wakeWhenHeroIsNear(int ddx, int ddy) {
  if (!sleep || std::abs(ddx) > WAKE_DX || std::abs(ddy) > WAKE_DY) return;
  awake = true;
  sleep = false;
}

void vexmire::hover(int ddx, int ddy) {
  const int distY = std::abs(ddy), distX = std::abs(ddx);
  const bool heroLeft = *ctrlX < worldX;
  // Up when near the hero's height, down when far from it: it keeps above him.
  dy = distY <= RISE_WITHIN_DY ? -HOVER_STEP : distY > SINK_BEYOND_DY ? HOVER_STEP : 0;
  // Backs away when near, closes in when far.
  dx = distX <= BACK_OFF_WITHIN_DX ? (heroLeft ? 1 : -1) : 0;
  if (distX > CLOSE_IN_BEYOND_DX) dx = heroLeft ? -1 : 1;
  if (distX <= CLOSE_PASS_DX) {
    dash = true;
    dx = -DASH_STEP * dx;
  }
  if (timers[DASH_TIMER].isOn()) {
    dash = true;
    dive = false;
    dx = worldX < *ctrlX ? DASH_STEP : -DASH_STEP;
  }
  if (timers[DIVE_TIMER].isOn()) startDive();
}

void vexmire::startDive() {
  dive = true;
  dash = false;
  if (kind.aimedDiveSpeed > 0) {
    const step aim = aimAtHero(kind.aimedDiveSpeed);
    dx = aim.dx;
    dy = aim.dy;
    return;
  }
  dx = ratio(*ctrlX, worldX) * 2 + 2;
  dy = ratio(*ctrlY, worldY) * 2 + 2;
  if (*ctrlX < worldX) dx = -dx;
}

void vexmire::endAttack() { dash = dive = stun = false; }

void vexmire::holdStunned() {
  dx = dy = 0;
  actFrame = STUN_FRAME;
  dive = dash = false;
  if (timers[STUN_TIMER].isOn()) stun = false;
}

void vexmire::place(int scrollX, int scrollY) {
  if (!active) return;
  // Asleep, flying or stunned it hurts and can be struck; the death frames are harmless.
  flagContacts({LIVING}, {LIVING});
  enemy::place(scrollX, scrollY);
}
