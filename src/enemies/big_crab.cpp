#include "enemies/big_crab.h"

namespace {
const int LOOP_TIMER = 0, FIRST_LOOP_FRAME = 5, LAST_LOOP_FRAME = 8;
// They pace nothing of the big crab's (see timer_ticks); nor does the death's, as it never dies.
const int SPARE_TIMER_1 = 1, SPARE_TIMER_3 = 3, SPARE_TIMER_4 = 4;
const lurker_kind KIND = {
    .family =
        {
            .sheet = big_crab::ROW.sheet.grid,
            .placement = placementOf(big_crab::ROW.sheet, -72),
            .energy = 2,
            .points = 200,
            .gun = {.count = 3, .firstFrame = 38, .lastFrame = 40, .mode = 0, .lentFrames = 24},
            .timers = {{LOOP_TIMER, 3},
                       {SPARE_TIMER_1, 4},
                       {lurker::DEATH_TIMER, 2},
                       {SPARE_TIMER_3, 10},
                       {SPARE_TIMER_4, 100}},
        },
    .harmful = {1, 17},
    .hittable = {6, 17},
    .hard = {1, 5},
    .firstDeathFrame = 0,
    .dyingState = 0  // it never dies,
};
}  // namespace

big_crab::big_crab(const char* file, int startX, int startY, BITMAP* out, int shared, big_crab* prototype)
    : lurker(KIND, file, startX, startY, out, shared, prototype) {}

void big_crab::animSprite() {
  if (!active) return;
  // HIDDEN lasts only until the next test, which puts the crab back in LOOPING within the same
  // call, with the loop restarted at frame 5.
  if (leftBehind()) state = HIDDEN;
  if (state == HIDDEN) {
    state = LOOPING;
    actFrame = FIRST_LOOP_FRAME;
  }
  restoreEnergy();
  loopFrames(LOOP_TIMER, FIRST_LOOP_FRAME, LAST_LOOP_FRAME);
  // Wherever a reset or the stage population put it, it stands at its start.
  worldX = startX;
  worldY = startY;
}
