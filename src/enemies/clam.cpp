#include "enemies/clam.h"

#include "core/base/helpers.h"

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
        },
    .turnsToHero = false,
};
}  // namespace

clam::clam(const char* file, int startX, int startY, BITMAP* out, int shared, clam* prototype)
    : stationary_shooter(KIND, file, startX, startY, out, shared, prototype,
                         {10, 2, random(100) + 60, random(200) + 100, 0}) {}
