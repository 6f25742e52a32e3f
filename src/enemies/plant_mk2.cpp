/*
 * Supplies the stationary shooter base with the constants of one kind; no behaviour is added here,
 * so turning and firing are the base's work.
 */
#include "enemies/plant_mk2.h"

namespace {
// Grid and placement both come from ROW.sheet, so a new sheet there changes them together.
const shooter_kind KIND = {
    .family =
        {
            .sheet = plant_mk2::ROW.sheet.grid,
            .placement = placementOf(plant_mk2::ROW.sheet, -62),
            .energy = 3,
            .points = 200,
            .gun = {.count = 3, .firstFrame = 50, .lastFrame = 53, .mode = 0, .lentFrames = 75},
            .timers = {{stationary_shooter::FRAME_TIMER, 4},
                       {stationary_shooter::DEATH_TIMER, 2},
                       {stationary_shooter::FIRST_SHOT_TIMER, 200},
                       {stationary_shooter::SECOND_SHOT_TIMER, 450}},
        },
    .turnsToHero = true,
};
}

plant_mk2::plant_mk2(const char* file, int startX, int startY, BITMAP* out, int shared, plant_mk2* prototype)
    : stationary_shooter(KIND, file, startX, startY, out, shared, prototype) {}
