#include "enemies/clam.h"

#include "core/helpers.h"

namespace {
// Mode 1: the shots always travel the way the clam faces.
const shooter_kind KIND = {{sheets::CLAM.grid, placementOf(sheets::CLAM, -62), 6, 300, {3, 50, 52, 1, 75}}, false};
}

clam::clam(const char* file, int startX, int startY, BITMAP* out, int shared, clam* prototype)
    : stationary_shooter(KIND, file, startX, startY, out, shared, prototype,
                         {10, 2, random(100) + 60, random(200) + 100, 0}) {}
