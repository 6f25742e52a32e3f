/*
 * Drives the turtle as a state machine: animSprite tries the handlers in a fixed order, and each
 * moves the object and may set the next state. An entry either falls and bounces until it rests
 * and emerges, or walks in directly; both lead to walking, broken by shots and retreats. Death and
 * being left behind go back to WAITING, so one object can enter play repeatedly. The states share
 * dx, dy, actFrame and the timers.
 */
#include "enemies/turtle.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/helpers.h"
#include "world/ground.h"

namespace {
const int STEP_TIMER = 0, GRAVITY_TIMER = 1, SHOT_TIMER = 3, REST_TIMER = 4;
// The hard frames 1 to 5 and the hittable frames 6 to 17 together make up the harmful ones, so the
// shell hurts too; the death frames from 19 lie outside all three.
const lurker_kind KIND = {
    .family =
        {
            .sheet = turtle::ROW.sheet.grid,
            .placement = placementOf(turtle::ROW.sheet, -72),
            .energy = 2,
            .points = 200,
            .gun = {.count = 3, .firstFrame = 38, .lastFrame = 40, .mode = 0, .lentFrames = 57},
            .timers =
                {{STEP_TIMER, 3}, {GRAVITY_TIMER, 4}, {lurker::DEATH_TIMER, 2}, {SHOT_TIMER, 10}, {REST_TIMER, 100}},
        },
    .harmful = {1, 17},
    .hittable = {6, 17},
    .hard = {1, 5},
    .firstDeathFrame = 19,
    .dyingState = turtle::DYING,
};
const int LANDING_SOUND = 2;
// Enters play only while the hero's x lies strictly between these.
const int RANGE_LEFT = 200, RANGE_RIGHT = 1900;
const int ENTRY_CHANCE = 100;
const int ENTRY_HEIGHT = 200;  // enters this far above the hero
const int SHELL_FRAME = 1, RESTING_SHELL_FRAME = 5, OUT_OF_SHELL_FRAME = 8;
const int LAST_WALK_FRAME = 15, SHOOT_FRAME = 17, SHOT_OVER_FRAME = 18, DEATH_END_FRAME = 25;
const int HALF_OUT_FRAME = 7;
const int EDGE_DROP = 7;  // a drop deeper than this turns the walker back
const int SHOOT_CHANCE = 160, RETREAT_CHANCE = 200, WALK_ON_CHANCE = 200;
const int VASE_CHANCE = 500, VASE_DX = 0, VASE_DY = -32;
}  // namespace

turtle::turtle(const char* file, int startX, int startY, BITMAP* out, int shared, turtle* prototype)
    : lurker(KIND, file, startX, startY, out, shared, prototype) {}

void turtle::resetObj(bool on) {
  lurker::resetObj(on);
  gravity = 0;
}

void turtle::animSprite() {
  if (!active) return;
  // Comes before the strike and the handlers, so a turtle left behind can already draw its next
  // entry in this frame.
  if (leftBehind()) state = WAITING;
  if (takeStrike() == strike_result::KILLED) startDying();
  // Each handler sees the state an earlier one has just entered.
  if (state == WAITING) wait();
  if (state == FALLING) fall();
  if (state == LANDING) land();
  if (state == BOUNCING) bounce();
  if (state == RESTING) rest();
  if (state == EMERGING) emerge();
  if (state == RETREATING) retreat();
  if (state == WALKING) walk();
  if (state == SHOOTING) shoot();
  if (state == WALKING_IN) walkInStep();
  if (state == DYING) dying();
}

void turtle::wait() {
  // Each entry takes two strikes again.
  restoreEnergy();
  if (heroX() <= RANGE_LEFT || heroX() >= RANGE_RIGHT || random(ENTRY_CHANCE) != 0) return;
  if (random(1) == 0)
    dropIn();
  else
    walkIn();
}

void turtle::dropIn() {
  worldX = heroX() + 200 + random(200);
  worldY = heroY() - ENTRY_HEIGHT;
  // random includes its upper bound: dx is -1 or -2, leftward to the hero, and dy starts at 1 to
  // 4.
  dx = -(random(1) + 1);
  dy = random(3) + 1;
  gravity = 1;
  flip = true;
  state = FALLING;
}

void turtle::walkIn() {
  flip = random(1) == 0;
  worldX = flip ? heroX() + 200 + random(200) : heroX() - random(100) - 200;
  worldY = heroY() - ENTRY_HEIGHT;
  // dx is a plain magnitude here; walkInStep takes the direction from flip, so flip true moves it
  // by -2 a frame.
  dx = 2;
  dy = 0;
  actFrame = OUT_OF_SHELL_FRAME;
  state = WALKING_IN;
}

void turtle::flyShell() {
  worldX += dx;
  worldY += dy;
  if (timers[GRAVITY_TIMER].isOn()) dy += gravity;
}

void turtle::fall() {
  actFrame = SHELL_FRAME;
  flyShell();
  // Capping the fall also caps the rebound, since land only turns dy round.
  dy = std::min(dy, ground::MAX_FALL);
  platY = groundBelow();
  if (worldY >= platY) state = LANDING;
}

void turtle::land() {
  actFrame = SHELL_FRAME;
  worldX += dx;
  dy = -dy;
  // One landing in three ends in rest, with dx set for the later walk toward where the hero is
  // now; the others bounce.
  if (random(2) == 0) {
    dx = worldX < heroX() ? 1 : -1;
    state = RESTING;
  } else {
    actFrame = RESTING_SHELL_FRAME;
    timers[REST_TIMER].reset();
    state = BOUNCING;
  }
  if (inView()) playSample(LANDING_SOUND);
}

void turtle::bounce() {
  const int speed = std::abs(dy);
  actFrame = speed < 6 ? speed % 4 + 1 : SHELL_FRAME;
  flyShell();
  // At the top of the bounce it falls again.
  if (dy >= 0) state = FALLING;
}

void turtle::rest() {
  if (timers[REST_TIMER].isOn()) state = EMERGING;
  worldY = groundBelow();
}

void turtle::emerge() {
  if (stepTowardFrame(STEP_TIMER, OUT_OF_SHELL_FRAME)) state = WALKING;
}

void turtle::retreat() {
  if (timers[STEP_TIMER].isOn()) --actFrame;
  if (actFrame > RESTING_SHELL_FRAME) return;
  timers[REST_TIMER].reset();
  state = RESTING;
}

void turtle::walk() {
  // It faces the hero, whichever way it walks.
  flip = worldX >= heroX();
  worldX += dx;
  loopFrames(STEP_TIMER, OUT_OF_SHELL_FRAME, LAST_WALK_FRAME);
  platY = groundBelow();
  // With worldY 100, ground at 107 is stepped down to, while ground at 108 reverses dx and leaves
  // the height alone.
  if (worldY + EDGE_DROP < platY)
    dx = -dx;
  else
    worldY = platY;
  if (random(SHOOT_CHANCE) == 0) {
    dx = -dx;
    timers[SHOT_TIMER].reset();
    state = SHOOTING;
    actFrame = LAST_WALK_FRAME;
  }
  // Drawn second, so the retreat wins when both come up together.
  if (random(RETREAT_CHANCE) == 0) {
    timers[STEP_TIMER].reset();
    state = RETREATING;
    actFrame = HALF_OUT_FRAME;
  }
}

void turtle::shoot() {
  // The frame moves only when the timer fires: 15 to 16, then 17 with the one bullet, then 18,
  // which ends the shot.
  if (timers[SHOT_TIMER].isOn() && ++actFrame == SHOOT_FRAME) shootBullet();
  if (actFrame != SHOT_OVER_FRAME) return;
  actFrame = OUT_OF_SHELL_FRAME;
  state = WALKING;
}

void turtle::walkInStep() {
  worldX += flip ? -dx : dx;
  loopFrames(STEP_TIMER, OUT_OF_SHELL_FRAME, LAST_WALK_FRAME);
  if (random(WALK_ON_CHANCE) == 0) {
    state = WALKING;
    dx = 1;
  }
  // No edge check: it follows the ground down any drop.
  worldY = groundBelow();
}

void turtle::dying() {
  if (!deathOver(DEATH_END_FRAME)) return;
  // Frame 0 is outside the harmful and hittable ranges of KIND.
  actFrame = 0;
  state = WAITING;
}

void turtle::attachVase(bonus* v) {
  if ((state == WALKING || state == WALKING_IN) && !inView()) takeVase(v, VASE_CHANCE, VASE_DX, VASE_DY);
}
