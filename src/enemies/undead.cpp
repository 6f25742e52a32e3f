/*
 * Cycles an enemy through rising, walking and sinking, with death as a detour that leads back to
 * rising. animSprite advances the phase and the position; platformSprite finds the ground and any
 * wall, and its results steer the next animSprite. Rising, sinking and death clear the other phase
 * flags, and move starts a rise when none is set. Sinking and dying both end in respawn, which
 * draws a new place, facing, speed and lifetime.
 */
#include "enemies/undead.h"

#include "core/base/helpers.h"
#include "core/shell/assists.h"
#include "world/ground.h"
#include "world/map.h"

namespace {}

undead::undead(const undead_kind& kind, const char* file, int startX, int startY, BITMAP* out, int shared,
               const undead* prototype)
    : enemy(kind.family, file, startX, startY, out, shared, prototype), kind(kind) {
  // Runs in the body because drawSpeed reads kind, which is bound only after the base constructor.
  resetObj(true);
}

// Only a kind with extra speed draws it: a zombie walks at 1 and leaves the draws alone.
void undead::drawSpeed() { speed = kind.maxExtraSpeed > 0 ? random(kind.maxExtraSpeed) + 1 : 1; }

void undead::resetObj(bool on) {
  enemy::resetObj(on);
  dx = dy = 0;
  lifetime = random(300) + 300;
  drawSpeed();
  drawPlace();
  rise = walk = sink = dying = fall = false;
  wall = 0;
}

// Grace keeps the undead from rising near the hero: a place too near him is drawn again.
void undead::drawPlace() {
  worldX = random(PLACE_RANGE);
  // One draw plus at most 20 more, and the last one stands even when near, so the loop ends; with
  // grace off nothing is redrawn.
  for (int again = 0; again < GRACE_DRAWS && graceOn() && nearForGrace(worldX, heroX()); ++again)
    worldX = random(PLACE_RANGE);
}

void undead::respawn() {
  drawPlace();
  flip = random(1) != 0;
  drawSpeed();
  lifetime = random(300) + 300;
}

void undead::animSprite() {
  if (!active) return;
  if (dying)
    dieOnFrame();
  else if (takeStrike() == strike_result::KILLED)
    fallDead();
  else
    move();
}

void undead::dieOnFrame() {
  if (!stepTowardFrame(kind.deathTimer, kind.deathEndFrame)) return;
  actFrame = 0;
  dying = rise = sink = walk = false;
  dy = 0;
  respawn();
}

void undead::fallDead() {
  dy = 0;
  hittable = false;
  dying = true;
  walk = rise = fall = sink = false;
  actFrame = kind.firstDeathFrame;
}

void undead::move() {
  if (fall && !sink) actFrame = kind.fallFrame;
  if (rise) rising();
  if (sink) sinking();
  // rising sets walk on reaching frame 8, so the first walking step is taken in that same call.
  if (walk) walking();
  // The step above used last frame's dx, which platformSprite zeroes while falling.
  dx = flip ? -speed : speed;
  worldY += dy;
  --lifetime;
  // Frame 1 lasts until the timer fires again; testing the timer as well confines the sound to the
  // moment the frame appears.
  if (actFrame == 1 && rise && inScreen() && timers[RISE_TIMER].isOn()) playSample(RISE_SOUND);
  if (lifetime == 0 || wall != 0) {
    sink = true;
    walk = rise = false;
    actFrame = kind.fallFrame;
  }
  if (!rise && !walk && !sink && !hitted && !dying) {
    rise = true;
    actFrame = 0;
  }
}

void undead::rising() {
  walk = fall = sink = false;
  // Out of the topmost platform of the column.
  worldY = ground::topSurface(*platformMap, worldX);
  if (timers[RISE_TIMER].isOn()) ++actFrame;
  if (actFrame == FIRST_WALK_FRAME) {
    rise = false;
    walk = true;
  }
}

void undead::sinking() {
  walk = fall = rise = false;
  if (timers[RISE_TIMER].isOn()) --actFrame;
  if (actFrame == 0) {
    rise = true;
    sink = false;
    respawn();
  }
}

void undead::walking() {
  if (kind.stepTimer < 0 || fires(kind.stepTimer)) worldX += dx;
  if (timers[WALK_TIMER].isOn() && ++actFrame > kind.lastWalkFrame) actFrame = FIRST_WALK_FRAME;
}

void undead::platformSprite() {
  if (!active || hitted || dying) return;
  wall = 0;
  if (!rise && !sink) {
    fall = ground::settle(worldY, dy, platY, kind.maxFallSpeed);
    if (fall) dx = 0;
  }
  platY = ground::surfaceBelow(*platformMap, worldX, worldY);
  // Sinking leaves wall at 0; a wall still reported would put actFrame back to fallFrame in every
  // move, and the sink would never reach frame 0.
  if (!sink) wall = ground::wallAhead(*platformMap, worldX, worldY, flip);
}

void undead::place(int scrollX, int scrollY) {
  if (!active) return;
  placeOnScreen(scrollX, scrollY);
  flagContacts({{FIRST_HARMFUL_FRAME, kind.lastHarmfulFrame}}, {{FIRST_HITTABLE_FRAME, kind.lastHittableFrame}});
}

void undead::drawSprite(int, int) const {
  if (active) drawFrame();
}
