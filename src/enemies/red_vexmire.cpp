/*
 * Sets the red vexmire's constants on the shared vexmire base and decides when it may take a vase;
 * its flight comes from the base.
 */
#include "enemies/red_vexmire.h"

namespace {
const vexmire_kind KIND = {
    .family =
        {
            .sheet = red_vexmire::ROW.sheet.grid,
            .placement = placementOf(red_vexmire::ROW.sheet, -32),
            .energy = 5,
            .points = 300,
            .timers = vexmire::TIMERS,
        },
    .aimedDiveSpeed = 0,
    .diveEndDepth = 0,
};
const int VASE_CHANCE = 500, VASE_DX = 0, VASE_DY = 8;
}  // namespace

red_vexmire::red_vexmire(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire* prototype)
    : vexmire(KIND, file, startX, startY, out, shared, prototype) {}

void red_vexmire::attachVase(bonus* v) {
  // A vase is taken only off screen, so none pops up on a sleeper in sight.
  if (isSleep() && !inScreen()) takeVase(v, VASE_CHANCE, VASE_DX, VASE_DY);
}
