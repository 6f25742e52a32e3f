#include "enemies/plant_mk2.h"

namespace {
const shooter_kind KIND = {
    .family =
        {
            .sheet = plant_mk2::ROW.sheet.grid,
            .placement = placementOf(plant_mk2::ROW.sheet, -62),
            .energy = 3,
            .points = 200,
            .gun = {.count = 3, .firstFrame = 50, .lastFrame = 53, .mode = 0, .lentFrames = 75},
        },
    .turnsToHero = true,
};
}

plant_mk2::plant_mk2(const char* file, int startX, int startY, BITMAP* out, int shared, plant_mk2* prototype)
    : stationary_shooter(KIND, file, startX, startY, out, shared, prototype, {4, 2, 200, 450, 0}) {}
