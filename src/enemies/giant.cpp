/*
 * Describes one kind of big walker as constants and hands them to the base, which does the
 * walking, shooting and dying; no behaviour is added here.
 */
#include "enemies/giant.h"

namespace {
// The contact ranges differ at their ends: frame 0 can be struck but does not hurt, frame 5 hurts
// but cannot be struck.
const walker_kind KIND = {
    .family =
        {
            .sheet = giant::ROW.sheet.grid,
            .placement = placementOf(giant::ROW.sheet, -62),
            .energy = 16,
            .points = 400,
            .gun = {.count = 4, .firstFrame = 50, .lastFrame = 53, .mode = 0, .lentFrames = 75},
            .timers = {{big_walker::STEP_TIMER, big_walker::SLOW_STEP_TICK},
                       {big_walker::DEATH_TIMER, 2},
                       {big_walker::STUN_TIMER, 4},
                       {big_walker::SHOT_TIMER, {.least = 100, .randomUpTo = 100}},
                       {big_walker::SLOW_TIMER, 1}},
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
    : big_walker(KIND, file, startX, startY, out, shared, prototype) {}
