/*
 * Runs the boar's state machine. Each update takes a strike first, then lets the handler of the
 * current state act: the patrol may drop into a pause and return, while a boar that survives a
 * strike goes through the recoil into the charge and does not patrol again until it is reset.
 */
#include "enemies/pork.h"

#include "core/base/helpers.h"

namespace {
const int RECOIL_FRAME = 9;  // also the first death frame
const int STEP_TIMER = 0, PAUSE_TIMER = 4;
const int SPARE_TIMER_1 = 1, SPARE_TIMER_3 = 3;  // pace nothing of the boar's (see timer_ticks)
const lurker_kind KIND = {
    .family =
        {
            .sheet = pork::ROW.sheet.grid,
            .placement = placementOf(pork::ROW.sheet, -72),
            .energy = 2,
            .points = 300,
            .gun = {.count = 3, .firstFrame = 38, .lastFrame = 40, .mode = 0, .lentFrames = 51},
            .timers = {{STEP_TIMER, 6},
                       {SPARE_TIMER_1, 4},
                       {lurker::DEATH_TIMER, 3},
                       {SPARE_TIMER_3, 10},
                       {PAUSE_TIMER, 100}},
        },
    .harmful = {1, 9},
    .hittable = {1, 9},
    .hard = {1, 0},
    .firstDeathFrame = RECOIL_FRAME,
    .dyingState = pork::DYING,
};
const int FIRST_WALK_FRAME = 1, LAST_WALK_FRAME = 4, STANDING_FRAME = 2;
const int DEATH_END_FRAME = 16;
const int WALK = 1, RUN = 2;
const int PAUSE_CHANCE = 200;
const int VASE_CHANCE = 500, VASE_DX = 0, VASE_DY = -32;
}  // namespace

pork::pork(const char* file, int startX, int startY, BITMAP* out, int shared, pork* prototype)
    : lurker(KIND, file, startX, startY, out, shared, prototype) {}

void pork::animSprite() {
  if (!active) return;
  strike();
  // Each handler sees the state an earlier one has just entered.
  if (state == START) enterPlay();
  if (state == RECOIL) recoil();
  if (state == PATROL) pace(WALK);
  if (state == PAUSE) pause();
  if (state == CHARGE) pace(RUN);
  if (state == DYING) dying();
}

void pork::strike() {
  const strike_result result = takeStrike();
  if (result == strike_result::NONE) return;
  // A strike during the recoil does not restart it, so quick hits cannot hold the boar in place.
  if (state == PATROL || state == PAUSE || state == CHARGE) {
    nextState = CHARGE;
    state = RECOIL;
    timers[STEP_TIMER].reset();
  }
  // Furious from now on: it turns on the hero at double speed.
  flip = heroX() < worldX;
  // The recoil leaves dx alone and pace changes it only at the limits, so this direction still
  // holds when the charge begins.
  dx = flip ? -RUN : RUN;
  if (result == strike_result::KILLED) startDying();
}

void pork::enterPlay() {
  // Replaces the energy of 2 from KIND at each entry into play.
  energy = ENERGY;
  actFrame = FIRST_WALK_FRAME;
  dx = WALK;
  flip = false;
  state = PATROL;
}

void pork::recoil() {
  actFrame = RECOIL_FRAME;
  if (timers[STEP_TIMER].isOn()) state = nextState;
}

void pork::pace(int speed) {
  if (worldX <= minX) {
    dx = speed;
    flip = false;
  }
  if (worldX >= maxX) {
    dx = -speed;
    flip = true;
  }
  // The step may pass the limit: with maxX 900 a charge goes from 899 to 901, and the next update
  // turns it back to 899.
  worldX += dx;
  loopFrames(STEP_TIMER, FIRST_WALK_FRAME, LAST_WALK_FRAME);
  platY = groundBelow();
  worldY = platY;
  if (speed == WALK && random(PAUSE_CHANCE) == 0) {
    // Restarted because pause() runs later in this same update and must not find an old count due.
    timers[PAUSE_TIMER].reset();
    state = PAUSE;
    actFrame = STANDING_FRAME;
  }
}

void pork::pause() {
  if (!timers[PAUSE_TIMER].isOn()) return;
  // random includes its bound, so random(1) gives 0 or 1 and both ways can come up.
  flip = random(1) != 0;
  dx = flip ? -WALK : WALK;
  state = PATROL;
}

void pork::dying() {
  if (!deathOver(DEATH_END_FRAME)) return;
  actFrame = 0;
  active = false;
}

void pork::attachVase(bonus* v) {
  if ((state == PATROL || state == CHARGE) && !inView()) takeVase(v, VASE_CHANCE, VASE_DX, VASE_DY);
}
