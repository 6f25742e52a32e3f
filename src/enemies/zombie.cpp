#include "enemies/zombie.h"

namespace {
const undead_kind ZOMBIE = {
    {sheets::ZOMBIE.grid, placementOf(sheets::ZOMBIE, -32), 1, 50},
    2,        // step timer
    3,        // death timer
    13,       // last walking frame
    8,        // falling and first sinking frame
    14, 21,   // death frames, and the one that ends the death
    0,        // speed always 1
    6,        // fall speed limit
    13, 13};  // harmful and hittable up to these frames
}  // namespace

zombie::zombie(const char* file, int startX, int startY, BITMAP* out, int shared,
               zombie* prototype)
    : undead(ZOMBIE, file, startX, startY, out, shared, prototype, {4, 10, 1, 1, 0}) {}
