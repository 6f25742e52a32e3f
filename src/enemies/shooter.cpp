/*
 * Runs an enemy that stays in place as an idle loop, which two shot clocks interrupt to open and
 * fire. Each animSprite call checks the clocks, animates, takes a strike and only then fires, so
 * shotPending carries a shot from the clock to the bullet. A killing strike switches to the death
 * frames, which end in remains that resetObj alone revives. place derives the contact flags from
 * the frame that animSprite left.
 */
#include "enemies/shooter.h"

namespace {
const frame_range IDLE = {stationary_shooter::FIRST_IDLE_FRAME, stationary_shooter::LAST_IDLE_FRAME};
const frame_range REMAINS_AND_IDLE = {stationary_shooter::REMAINS_FRAME, stationary_shooter::LAST_IDLE_FRAME};
const frame_range OPEN = {stationary_shooter::FIRST_OPEN_FRAME, stationary_shooter::LAST_OPEN_FRAME};
}  // namespace

stationary_shooter::stationary_shooter(const shooter_kind& kind, const char* file, int startX, int startY, BITMAP* out,
                                       int shared, const stationary_shooter* prototype)
    : enemy(kind.family, file, startX, startY, out, shared, prototype), kind(kind) {
  resetObj(true);
}

void stationary_shooter::resetObj(bool on) {
  // Saved before the base reset, which may change flip; a kind that turns starts with flip true in
  // any case.
  const bool facing = flip;
  enemy::resetObj(on);
  flip = kind.turnsToHero || facing;
  actFrame = FIRST_IDLE_FRAME;
  idleLoop = true;
  shotPending = opening = dead = dying = false;
}

void stationary_shooter::animSprite() {
  if (!active || dead) return;
  if (dying) {
    dieOnFrame();
    return;
  }
  openOnShotClock();
  animate();
  if (const strike_result strike = takeStrike(); strike != strike_result::NONE) {
    // A shot opened in this same frame stays pending over the strike: it leaves in the next frame
    // without one, or is dropped when the death ends.
    answerStrike(strike);
    return;
  }
  if (shotPending) {
    shootBullet();
    shotPending = false;
  }
  if (kind.turnsToHero) flip = *ctrlX < worldX;
}

// Either clock opens it for one shot, both at once too; the second also restarts the first.
void stationary_shooter::openOnShotClock() {
  const bool second = timers[SECOND_SHOT_TIMER].isOn();
  if (timers[FIRST_SHOT_TIMER].isOn() || second) {
    shotPending = true;
    idleLoop = false;
    opening = true;
    timers[FRAME_TIMER].reset();
    actFrame = FIRST_OPEN_FRAME;
  }
  if (second) timers[FIRST_SHOT_TIMER].reset();
}

void stationary_shooter::animate() {
  if (idleLoop) loopFrames(FRAME_TIMER, FIRST_IDLE_FRAME, LAST_IDLE_FRAME);
  // Opening shows frames 25 and 26; reaching 27 ends it, and the idle loop resumes at frame 2.
  if (opening && stepTowardFrame(FRAME_TIMER, LAST_OPEN_FRAME + 1)) {
    idleLoop = true;
    opening = false;
    actFrame = FIRST_IDLE_FRAME + 1;
  }
}

// A strike that does not kill leaves the animation running; any strike restarts the first clock.
void stationary_shooter::answerStrike(strike_result strike) {
  dying = strike == strike_result::KILLED;
  if (dying) {
    opening = idleLoop = false;
    actFrame = FIRST_DEATH_FRAME;
  }
  timers[FIRST_SHOT_TIMER].reset();
}

void stationary_shooter::dieOnFrame() {
  if (!stepTowardFrame(DEATH_TIMER, DEATH_END_FRAME)) return;
  actFrame = REMAINS_FRAME;
  dead = true;
  hitted = dying = idleLoop = opening = shotPending = false;
}

void stationary_shooter::shootBullet() {
  if (shotPending) shootAtHero(worldX, worldY);
}

void stationary_shooter::place(int scrollX, int scrollY) {
  if (!active) return;
  // The remains (frame 0) still stop a weapon, though they hurt no one.
  flagContacts({IDLE, OPEN}, {REMAINS_AND_IDLE, OPEN});
  enemy::place(scrollX, scrollY);
}
