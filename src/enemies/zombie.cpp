#include "enemies/zombie.h"

namespace {
const undead_kind ZOMBIE = {
    .family =
        {
            .sheet = zombie::ROW.sheet.grid,
            .placement = placementOf(zombie::ROW.sheet, -32),
            .energy = 1,
            .points = 50,
            .diesAtEveryStrike = true,
        },
    .stepTimer = 2,
    .deathTimer = 3,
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
    : undead(ZOMBIE, file, startX, startY, out, shared, prototype, {4, 10, 1, 1, 0}) {}
