/*
 * Moves the bird through perching, flight, recoil and death by flags that animSprite and fly test
 * on each update. A strike found in fly goes to recoil, which either pauses the flight or hands
 * later updates to dieOnFrame. In place the current picture, not those flags, decides what can
 * touch.
 */
#include "enemies/volture.h"

#include "core/base/helpers.h"

namespace {
const enemy_kind KIND = {
    .sheet = volture::ROW.sheet.grid,
    .placement = placementOf(volture::ROW.sheet, -62),
    .energy = 2,
    .points = 200,
    .timers = {{volture::SPARE_TIMER_0, 4},
               {volture::DEATH_TIMER, 2},
               {volture::RECOIL_TIMER, 5},
               {volture::WING_TIMER, 10}},
};
const int PERCHED_FRAME = 1, FIRST_WING_FRAME = 1, LAST_WING_FRAME = 2;
const int RECOIL_FRAME = 19, DEAD_FRAME = 35;
const int SPEED = 2;
const frame_range LIVING = {0, LAST_WING_FRAME}, RECOILING = {RECOIL_FRAME, RECOIL_FRAME};
}  // namespace

volture::volture(const char* file, int startX, int startY, BITMAP* out, int shared, volture* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype) {
  resetObj(true);
}

void volture::resetObj(bool on) {
  // The base reset goes first so that the frame and facing set below stand.
  enemy::resetObj(on);
  dx = dy = 0;
  actFrame = PERCHED_FRAME;
  flip = true;
  hurt = flying = done = dying = false;
}

void volture::animSprite() {
  if (!active || done) return;
  if (dying)
    dieOnFrame();
  else
    fly();
}

void volture::dieOnFrame() {
  if (!stepTowardFrame(DEATH_TIMER, DEAD_FRAME)) return;
  dying = false;
  done = true;
}

void volture::fly() {
  // It takes off at a random moment, one chance in three each frame.
  if (!flying && random(2) == 1) flying = true;
  if (flying) {
    dx = flip ? -SPEED : SPEED;
    loopFrames(WING_TIMER, FIRST_WING_FRAME, LAST_WING_FRAME);
  }
  // A struck bird returns before the position update, so it stays put in that frame.
  if (const strike_result strike = takeStrike(); strike != strike_result::NONE) {
    recoil(strike);
    return;
  }
  // This overrides the speed and wing picture set above; flying is left alone, so a flight resumes
  // on the update after the timer fires.
  if (hurt) {
    dx = 0;
    actFrame = RECOIL_FRAME;
    if (timers[RECOIL_TIMER].isOn()) hurt = false;
  }
  worldX += dx;
  worldY += dy;
}

void volture::recoil(strike_result strike) {
  actFrame = RECOIL_FRAME;
  hurt = true;
  dying = strike == strike_result::KILLED;
  // With both cleared, animSprite picks dieOnFrame from the next update on.
  if (dying) flying = hurt = false;
  timers[RECOIL_TIMER].reset();
}

void volture::place(int scrollX, int scrollY) {
  if (!active) return;
  // Perched, flying or recoiling it hurts and can be struck; the death frames are harmless.
  flagContacts({LIVING, RECOILING}, {LIVING, RECOILING});
  enemy::place(scrollX, scrollY);
}
