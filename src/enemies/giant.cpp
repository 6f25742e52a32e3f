#include "enemies/giant.h"

#include "core/helpers.h"

namespace {
const walker_kind KIND = {{sheets::GIANT.grid, placementOf(sheets::GIANT, -62), 16, 400, {4, 50, 53, 0, 75}},
                          25,                     // attack frames 25 and 26
                          6, 12,                  // death frames 6 to 11
                          {{1, 5}, {25, 26}},     // harmful
                          {{0, 4}, {25, 26}},     // hittable
                          false};
}  // namespace

giant::giant(const char* file, int startX, int startY, BITMAP* out, int shared, giant* prototype)
    : big_walker(KIND, file, startX, startY, out, shared, prototype, {8, 2, 4, random(100) + 100, 1}) {}
