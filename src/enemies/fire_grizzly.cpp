/*
 * Supplies the fire grizzly's values to `big_walker`, which the constructor hands them to; no
 * behaviour is added here. Sheet and stretch come from ROW, so they are changed there.
 */
#include "enemies/fire_grizzly.h"

namespace {
// The second harmful range, {1, 0}, is empty and holds no frame. Frame 5 lies between the two
// hittable ranges: the grizzly hurts then but cannot be struck.
const walker_kind KIND = {
    .family =
        {
            .sheet = fire_grizzly::ROW.sheet.grid,
            .placement = placementOf(fire_grizzly::ROW.sheet, -62),
            .energy = 20,
            .points = 500,
            .gun = {.count = 8, .firstFrame = 36, .lastFrame = 39, .mode = 0, .lentFrames = 54},
            .timers = {{big_walker::STEP_TIMER, big_walker::SLOW_STEP_TICK},
                       {big_walker::DEATH_TIMER, 2},
                       {big_walker::STUN_TIMER, 5},
                       {big_walker::SHOT_TIMER, {.least = 100, .randomUpTo = 100}},
                       {big_walker::SLOW_TIMER, 1}},
        },
    .attackFrame = 6,
    .firstDeathFrame = 8,
    .deathEndFrame = 15,
    .harmful = {{1, 7}, {1, 0}},
    .hittable = {{0, 4}, {6, 7}},
    .stretch = fire_grizzly::ROW.stretch,
};
}  // namespace

fire_grizzly::fire_grizzly(const char* file, int startX, int startY, BITMAP* out, int shared, fire_grizzly* prototype)
    : big_walker(KIND, file, startX, startY, out, shared, prototype) {}
