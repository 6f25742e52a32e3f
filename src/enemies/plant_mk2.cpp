#include "enemies/plant_mk2.h"

namespace {
const shooter_kind KIND = {{sheets::PLANT.grid, placementOf(sheets::PLANT, -62), 3, 200, {3, 50, 53, 0, 75}}, true};
}

plant_mk2::plant_mk2(const char* file, int startX, int startY, BITMAP* out, int shared, plant_mk2* prototype)
    : stationary_shooter(KIND, file, startX, startY, out, shared, prototype, {4, 2, 200, 450, 0}) {}
