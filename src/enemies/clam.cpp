/*
 * Supplies the constants that turn the shared stationary shooter into this enemy and leaves the
 * behaviour to that base; its bullet frames, 50 to 52, lie within the 75 lent, as bullet::shoot()
 * requires.
 */
#include "enemies/clam.h"

namespace {
// Mode 1: the shots always travel the way the clam faces.
const shooter_kind KIND = {
    .family =
        {
            .sheet = clam::ROW.sheet.grid,
            .placement = placementOf(clam::ROW.sheet, -62),
            .energy = 6,
            .points = 300,
            .gun = {.count = 3, .firstFrame = 50, .lastFrame = 52, .mode = 1, .lentFrames = 75},
            .timers = {{stationary_shooter::FRAME_TIMER, 10},
                       {stationary_shooter::DEATH_TIMER, 2},
                       {stationary_shooter::FIRST_SHOT_TIMER, {.least = 60, .randomUpTo = 100}},
                       {stationary_shooter::SECOND_SHOT_TIMER, {.least = 100, .randomUpTo = 200}}},
        },
    .turnsToHero = false,
};
}  // namespace

// The facing is not chosen here; it comes from setSide(), through the stage spot's values.
clam::clam(const char* file, int startX, int startY, BITMAP* out, int shared, clam* prototype)
    : stationary_shooter(KIND, file, startX, startY, out, shared, prototype) {}
