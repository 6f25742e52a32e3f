/*
 * Runs the shared cycle of a flyer: waiting, ready, flying, dying and waiting again. A kind calls
 * `armWhileHeroInRange`, `launchDue` and `glide`, and sets `dx` and `dy` itself, since here they
 * are only cleared and applied.
 */
#include "enemies/flyer.h"

namespace {
const frame_range HARMFUL = {1, 3}, HITTABLE = {0, 3};
}

flyer::flyer(const flyer_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
             const flyer* prototype)
    : enemy(kind.family, file, startX, startY, out, shared, prototype), kind(kind) {}

void flyer::resetObj(bool on) {
  // The base reset comes first because it clears `flip`, which is set again below.
  enemy::resetObj(on);
  dx = dy = 0;
  flying = dying = ready = false;
  waiting = true;
  flip = true;
}

void flyer::rewait() {
  actFrame = WAITING_FRAME;
  waiting = true;
  hitted = dying = flying = false;
  restoreEnergy();
}

bool flyer::armWhileHeroInRange() {
  // `startY` serves as a width here: with startX 1000 and startY 400 the hero arms it from 1000 to
  // 1400, both ends included.
  if (!waiting || heroX() < startX || heroX() > startX + startY) return false;
  waiting = false;
  ready = true;
  return true;
}

bool flyer::launchDue() {
  if (!ready || !timers[LAUNCH_TIMER].isOn()) return false;
  flying = true;
  ready = false;
  actFrame = FIRST_FLYING_FRAME;
  return true;
}

bool flyer::glide() {
  // Strikes are not taken during the death; one registered meanwhile is dropped when `rewait`
  // clears `hitted`.
  if (dying) {
    dieOnFrame();
    return false;
  }
  if (flying) loopFrames(WING_TIMER, FIRST_FLYING_FRAME, kind.lastFlyingFrame);
  const strike_result strike = takeStrike();
  if (strike != strike_result::NONE) {
    // It does not move in the frame in which it takes the strike.
    answerStrike(strike);
    return false;
  }
  worldX += dx;
  worldY += dy;
  return true;
}

void flyer::answerStrike(strike_result strike) {
  if (strike == strike_result::KILLED) {
    dying = true;
    flying = false;
    actFrame = kind.firstDeathFrame;
  }
  timers[LAUNCH_TIMER].reset();
}

void flyer::dieOnFrame() {
  // It waits again where it died.
  if (stepTowardFrame(DEATH_TIMER, DEATH_END_FRAME)) rewait();
}

void flyer::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  flagContacts({HARMFUL}, {HITTABLE});
}

void flyer::drawSprite(int, int) const {
  // The window test uses the screen position that `place` computed, so `place` must run first.
  if (active && inWindow()) drawFrameAt(actFrame, screenX, screenY, flip);
}
