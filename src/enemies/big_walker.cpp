/*
 * Runs a walking, shooting enemy as a small state machine held in flags: walking, attacking,
 * stunned, dying, dead. animSprite() advances it once per call, each step seeing what the earlier
 * ones changed, and actFrame carries the result onward: it times the shot, selects the contact
 * ranges in place() and is what drawSprite() shows.
 */
#include "enemies/big_walker.h"

#include "world/ground.h"
#include "world/map.h"

namespace {
const int TURN_DISTANCE = 48;  // it turns toward a hero farther away than this...
const int TURN_MARGIN = 100;   // ...while this far inside the limit it turns toward
}  // namespace

big_walker::big_walker(const walker_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
                       const big_walker* prototype)
    : enemy(kind.family, file, startX, startY, out, shared, prototype), kind(kind) {
  resetObj(true);
}

void big_walker::resetObj(bool on) {
  enemy::resetObj(on);
  dx = 0;
  near = provoked = false;
  actFrame = FIRST_WALK_FRAME;
  stunned = false;
  walking = true;
  shotPending = attacking = dead = dying = false;
  flip = true;
}

void big_walker::animSprite() {
  if (!active || dead) return;
  if (dying) {
    dieOnFrame();
    return;
  }
  // A strike provokes it for the rest of its life.
  if (hitted) provoked = true;
  near = (heroX() - NEAR_DISTANCE < worldX && worldX < heroX() + NEAR_DISTANCE) || provoked;
  // This has to run before recover(): an attack begun during a stun is cancelled there in the same
  // call.
  if (timers[SHOT_TIMER].isOn() && facesHero()) startAttack();
  if (walking) walk();
  if (stunned) recover();
  if (attacking) attack();
  // A struck walker neither shoots nor turns in this call, and if it survives, recover() drops its
  // pending shot on the next.
  const strike_result strike = takeStrike();
  if (strike != strike_result::NONE) {
    reel(strike);
  } else {
    fireWhenDue();
    turn();
  }
}

void big_walker::dieOnFrame() {
  if (!stepTowardFrame(DEATH_TIMER, kind.deathEndFrame)) return;
  // The remains stay where it fell.
  actFrame = 0;
  // active is left alone, so the remains at frame 0 are still drawn while animSprite() returns at
  // its top.
  dead = true;
  hitted = dying = walking = attacking = shotPending = false;
}

void big_walker::startAttack() {
  shotPending = true;
  walking = false;
  attacking = true;
  timers[STEP_TIMER].reset();
  actFrame = kind.attackFrame;
}

void big_walker::walk() {
  dx = flip ? -1 : 1;
  loopFrames(STEP_TIMER, FIRST_WALK_FRAME, LAST_WALK_FRAME);
  // Near the hero it moves a pixel on every call, otherwise only when the slow timer is on.
  if (near || timers[SLOW_TIMER].isOn()) worldX += dx;
  // The highest platform surface of the column.
  if (followsGround()) worldY = ground::topSurface(*platformMap, worldX);
}

void big_walker::recover() {
  shotPending = attacking = walking = false;
  dx = 0;
  actFrame = STUN_FRAME;
  if (!timers[STUN_TIMER].isOn()) return;
  stunned = false;
  actFrame = FIRST_WALK_FRAME;
  walking = true;
}

void big_walker::attack() {
  if (timers[STEP_TIMER].isOn()) ++actFrame;
  // With attackFrame 10 it shows 10, then 11, on which the shot leaves; reaching 12 returns it to
  // walking.
  if (actFrame <= kind.attackFrame + 1) return;
  walking = true;
  attacking = false;
  actFrame = FIRST_WALK_FRAME;
}

void big_walker::fireWhenDue() {
  if (!shotPending || actFrame != kind.attackFrame + 1) return;
  shootBullet();
  // Cleared after the call, because shootBullet() does nothing without it; clearing it keeps the
  // attack to one shot while the frame stays up.
  shotPending = false;
}

void big_walker::turn() {
  if (near) {
    // With the hero at 500 it turns left beyond 548 and right below 452; between them it keeps its
    // facing, so it does not flicker as he passes.
    if (worldX > heroX() + TURN_DISTANCE && worldX > minX + TURN_MARGIN) flip = true;
    if (worldX < heroX() - TURN_DISTANCE && worldX < maxX - TURN_MARGIN) flip = false;
  }
  turnAtLimits();
  timers[STEP_TIMER].setTick(near ? FAST_STEP_TICK : SLOW_STEP_TICK);
}

void big_walker::turnAtLimits() {
  if (worldX < minX) flip = false;
  if (worldX > maxX) flip = true;
}

void big_walker::reel(strike_result strike) {
  stunned = true;
  actFrame = STUN_FRAME;
  // Restarted by each strike, so a new hit during a stun prolongs it.
  timers[STUN_TIMER].reset();
  if (strike != strike_result::KILLED) return;
  attacking = walking = stunned = false;
  dying = true;
  actFrame = kind.firstDeathFrame;
}

void big_walker::platformSprite() {
  if (shared != 0 || !active || dying || dead) return;
  // Snaps to the surface found by the previous call; the lookup below then prepares the next one.
  if (!hitted) ground::snap(worldY, platY);
  platY = ground::surfaceBelow(*platformMap, worldX, worldY);
}

void big_walker::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  flagContacts({kind.harmful[0], kind.harmful[1]}, {kind.hittable[0], kind.hittable[1]});
  if (inScreen()) {
    // Once when the foot comes down: the step frame stays up for several frames, and a
    // sound on each of them would stack into a drone.
    if (actFrame == STEP_SOUND_FRAME && !stepHeard) playSample(STEP_SOUND);
    stepHeard = actFrame == STEP_SOUND_FRAME;
  }
  placeBullets(scrollX, scrollY);
}

void big_walker::drawSprite(int, int) const {
  if (!active) return;
  if (inScreen()) drawFrameAt(actFrame, screenX, screenY, flip);
  drawBullets();
}
