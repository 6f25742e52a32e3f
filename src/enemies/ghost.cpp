/*
 * Drives a ghost from idle through waiting, drifting, charging and chasing to its death and back
 * to idle. `animSprite` picks one of three paths: reset outside the window, appear near the hero,
 * or `haunt`, which runs the current state, takes a strike or moves. The flags for these states
 * are separate booleans, so each change must clear the old one.
 */
#include "enemies/ghost.h"
#include "core/base/view_size.h"

#include "core/base/helpers.h"

namespace {
const enemy_kind KIND = {
    .sheet = ghost::ROW.sheet.grid,
    .placement = placementOf(ghost::ROW.sheet, -446),
    .energy = 2,
    .points = 100,
    .timers = {{ghost::FRAME_TIMER, 10},
               {ghost::DEATH_TIMER, 2},
               {ghost::WAIT_TIMER, {.least = 50, .randomUpTo = 100}},
               {ghost::ATTACK_TIMER, {.least = 150, .randomUpTo = 200}}},
};
const int VIEW_LEFT = -446, VIEW_RIGHT = 768, VIEW_TOP = 400, VIEW_BOTTOM = 700;
const int APPEAR_TOP = 468, APPEAR_SPAN = 184;
const int CHARGE_WITHIN_DX = 100;
const int FIRST_DRIFT_FRAME = 1, LAST_DRIFT_FRAME = 2;
const int LAST_CHARGE_FRAME = 8, FIRST_CHASE_FRAME = 9, LAST_CHASE_FRAME = 10;
const int FIRST_DEATH_FRAME = 11, DEATH_END_FRAME = 15;
const int CHASE_SPEED = 2;
// It hurts only while it flies at the hero, and can be struck from its last charging frame.
const frame_range HARMFUL = {FIRST_CHASE_FRAME, LAST_CHASE_FRAME};
const frame_range HITTABLE = {LAST_CHARGE_FRAME, LAST_CHASE_FRAME};
}  // namespace

ghost::ghost(const char* file, int startX, int startY, BITMAP* out, int shared, ghost* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype) {
  resetObj(true);
}

void ghost::resetObj(bool on) {
  // The base reset clears `flip`, so it has to come before the line that sets it.
  enemy::resetObj(on);
  dx = dy = 0;
  idle = flip = true;
  waiting = chase = charge = drift = dying = false;
}

bool ghost::inWindow() const {
  // Either test is enough: at screen x 900 and y 500 the ghost is still inside, thanks to its
  // height.
  return (VIEW_LEFT <= screenX && screenX <= VIEW_RIGHT) || (VIEW_TOP <= screenY && screenY <= VIEW_BOTTOM);
}

bool ghost::heroInStretch() const { return startX <= *ctrlX && *ctrlX <= startX + startY; }

void ghost::animSprite() {
  if (!active) return;
  // Tested first, on the position from the last `place`, so an idle ghost outside the window does
  // not appear.
  if (!inWindow())
    backToIdle();
  else if (idle && heroInStretch())
    appear();
  else
    haunt();
}

// Out of view or dead: ready to appear again, whole.
void ghost::backToIdle() {
  // Position, `dx`, `dy` and `waiting` are left as they were.
  actFrame = 0;
  idle = true;
  hitted = dying = charge = chase = drift = false;
  restoreEnergy();
}

void ghost::appear() {
  idle = false;
  // The draws run height, side, speed; another order would give different ghosts from the same
  // random stream. With the hero at 1000 and a view 384 wide, the ghost starts at 616 or 1384.
  worldY = random(APPEAR_SPAN) + APPEAR_TOP;
  worldX = random(10) % 2 == 0 ? *ctrlX - VIEW_W : *ctrlX + VIEW_W;
  speed = random(2) + 1;
  waiting = true;
}

void ghost::haunt() {
  if (waiting && timers[WAIT_TIMER].isOn()) {
    waiting = false;
    drift = true;
    flip = *ctrlX < worldX;
  }
  if (!dying) {
    // These tests run in order, so a state entered in one call acts in the same update: a drift
    // that turns into a charge stops the ghost at once.
    if (drift) drifting();
    if (charge) charging();
    if (chase) chasing();
    // In every state, idle and waiting too, the last step carries it on; not in a strike's.
    if (const strike_result strike = takeStrike(); strike != strike_result::NONE) {
      answerStrike(strike);
    } else {
      worldX += dx;
      worldY += dy;
    }
  }
  // The killing strike's frame is the first of the death.
  if (dying) dieOnFrame();
}

void ghost::drifting() {
  loopFrames(FRAME_TIMER, FIRST_DRIFT_FRAME, LAST_DRIFT_FRAME);
  // `flip` was fixed when the drift began, so a ghost that passes the hero keeps going the same
  // way.
  dx = flip ? -speed : speed;
  dy = 0;
  // Both bounds are exclusive: for a hero at 1000 the ghost is near from 901 to 1099.
  const bool near = *ctrlX - CHARGE_WITHIN_DX < worldX && worldX < *ctrlX + CHARGE_WITHIN_DX;
  if (near && timers[ATTACK_TIMER].isOn()) {
    charge = true;
    drift = false;
  }
}

void ghost::charging() {
  dx = dy = 0;
  // The frame counts up from the drift's 1 or 2; until it reaches 9 the ghost stands still.
  if (!stepTowardFrame(FRAME_TIMER, FIRST_CHASE_FRAME)) return;
  charge = false;
  chase = true;
  flip = *ctrlX < worldX;
  // Aimed once, at where the hero is now.
  const step aim = aimAtHero(CHASE_SPEED);
  dx = aim.dx;
  dy = aim.dy;
}

void ghost::chasing() { loopFrames(FRAME_TIMER, FIRST_CHASE_FRAME, LAST_CHASE_FRAME); }

void ghost::answerStrike(strike_result strike) {
  dying = strike == strike_result::KILLED;
  if (dying) {
    // Without this, the old state would still be set during the death.
    chase = drift = charge = false;
    actFrame = FIRST_DEATH_FRAME;
  }
  timers[WAIT_TIMER].reset();
}

void ghost::dieOnFrame() {
  // Frames 11 to 14 are shown; reaching 15 sets frame 0 in the same call, before drawing.
  if (stepTowardFrame(DEATH_TIMER, DEATH_END_FRAME)) backToIdle();
}

void ghost::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  // Death frames start at 11, beyond both ranges, so a dying ghost neither hurts nor can be
  // struck.
  flagContacts({HARMFUL}, {HITTABLE});
}

void ghost::drawSprite(int, int) const {
  if (active && inWindow()) drawFrameAt(actFrame, screenX, screenY, flip);
}
