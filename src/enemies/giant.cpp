#include "enemies/giant.h"

#include "core/base/helpers.h"

namespace {
const walker_kind KIND = {
    .family =
        {
            .sheet = giant::ROW.sheet.grid,
            .placement = placementOf(giant::ROW.sheet, -62),
            .energy = 16,
            .points = 400,
            .gun = {.count = 4, .firstFrame = 50, .lastFrame = 53, .mode = 0, .lentFrames = 75},
        },
    .attackFrame = 25,
    .firstDeathFrame = 6,
    .deathEndFrame = 12,
    .harmful = {{1, 5}, {25, 26}},
    .hittable = {{0, 4}, {25, 26}},
    .stretch = giant::ROW.stretch,
};
}  // namespace

giant::giant(const char* file, int startX, int startY, BITMAP* out, int shared, giant* prototype)
    : big_walker(KIND, file, startX, startY, out, shared, prototype, {8, 2, 4, random(100) + 100, 1}) {}
