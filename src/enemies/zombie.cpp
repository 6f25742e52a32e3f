/*
 * Supplies the zombie's numbers to the shared undead base; the class itself adds no state or
 * behaviour beyond its constructor.
 */
#include "enemies/zombie.h"

namespace {
const int STEP_TIMER = 2, DEATH_TIMER = 3;
// Walking ends at frame 13 and dying starts at 14; the harmful and hittable limits are 13 too, so
// change these four together.
const undead_kind ZOMBIE = {
    .family =
        {
            .sheet = zombie::ROW.sheet.grid,
            .placement = placementOf(zombie::ROW.sheet, -32),
            .energy = 1,
            .points = 50,
            .timers = {{undead::WALK_TIMER, 4}, {undead::RISE_TIMER, 10}, {STEP_TIMER, 1}, {DEATH_TIMER, 1}},
            .diesAtEveryStrike = true,
        },
    .stepTimer = STEP_TIMER,
    .deathTimer = DEATH_TIMER,
    .lastWalkFrame = 13,
    .fallFrame = 8,
    .firstDeathFrame = 14,
    .deathEndFrame = 21,
    .maxExtraSpeed = 0,
    .maxFallSpeed = 6,
    .lastHarmfulFrame = 13,
    .lastHittableFrame = 13,
};
}  // namespace

zombie::zombie(const char* file, int startX, int startY, BITMAP* out, int shared, zombie* prototype)
    : undead(ZOMBIE, file, startX, startY, out, shared, prototype) {}
