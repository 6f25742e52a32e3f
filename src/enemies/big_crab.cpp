#include "enemies/big_crab.h"

namespace {
const lurker_kind KIND = {
    .family =
        {
            .sheet = big_crab::ROW.sheet.grid,
            .placement = placementOf(big_crab::ROW.sheet, -72),
            .energy = 2,
            .points = 200,
            .gun = {.count = 3, .firstFrame = 38, .lastFrame = 40, .mode = 0, .lentFrames = 24},
        },
    .harmful = {1, 17},
    .hittable = {6, 17},
    .hard = {1, 5},
    .firstDeathFrame = 0,
    .dyingState = 0  // it never dies,
};
const int LOOP_TIMER = 0, FIRST_LOOP_FRAME = 5, LAST_LOOP_FRAME = 8;
}  // namespace

big_crab::big_crab(const char* file, int startX, int startY, BITMAP* out, int shared, big_crab* prototype)
    : lurker(KIND, file, startX, startY, out, shared, prototype, {3, 4, 2, 10, 100}) {}

void big_crab::animSprite() {
  if (!active) return;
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
