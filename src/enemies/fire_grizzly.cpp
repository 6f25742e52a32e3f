#include "enemies/fire_grizzly.h"

#include "core/helpers.h"

namespace {
const walker_kind KIND = {{sheets::FIRE_GRIZZLY.grid, placementOf(sheets::FIRE_GRIZZLY, -62), 20, 500, {8, 36, 39, 0, 54}},
                          6,                  // attack frames 6 and 7
                          8, 15,              // death frames 8 to 14
                          {{1, 7}, {1, 0}},   // harmful
                          {{0, 4}, {6, 7}},   // hittable
                          true};
}  // namespace

fire_grizzly::fire_grizzly(const char* file, int startX, int startY, BITMAP* out, int shared,
                           fire_grizzly* prototype)
    : big_walker(KIND, file, startX, startY, out, shared, prototype, {8, 2, 5, random(100) + 100, 1}) {}
