#include "enemies/bat.h"

#include <algorithm>

#include "core/base/helpers.h"

namespace {
const flyer_kind KIND = {
    .family =
        {
            .sheet = bat::ROW.sheet.grid,
            .placement = placementOf(bat::ROW.sheet, -446),
            .energy = 2,
            .points = 100,
            .timers = {{flyer::WING_TIMER, 7},
                       {flyer::DEATH_TIMER, 1},
                       {flyer::LAUNCH_TIMER, {.least = 100, .randomUpTo = 700}}},
        },
    .windowRight = 768,
    .lastFlyingFrame = 3,
    .firstDeathFrame = 3,
    .windowTop = 400,  // screen rows inside the window wherever the x lies
    .windowBottom = 700,
};
const int LAUNCH_TOP = 368, LAUNCH_SPREAD = 284;  // launch heights, world y
const int SPEED = 2;
// Limited to one pixel per axis and frame: one of eight courses.
int limitStep(int step) { return std::clamp(step, -1, 1); }
}  // namespace

bat::bat(const char* file, int startX, int startY, BITMAP* out, int shared, bat* prototype)
    : flyer(KIND, file, startX, startY, out, shared, prototype) {
  resetObj(true);
}

void bat::animSprite() {
  if (!active) return;
  if (!inWindow()) {
    rewait();
    return;
  }
  if (armWhileHeroInRange()) return;
  if (launchDue()) swoopAtHero();
  glide();
}

void bat::swoopAtHero() {
  worldY = random(LAUNCH_SPREAD) + LAUNCH_TOP;
  worldX = random(10) % 2 == 0 ? heroX() - LAUNCH_DISTANCE : heroX() + LAUNCH_DISTANCE;
  flip = heroX() < worldX;
  // Aimed once, at where the hero stands now.
  const fixed a = itofix(angle2P(worldX, worldY, heroX(), heroY()));
  dx = limitStep(fixtoi(fixmul(itofix(SPEED), fixcos(a))));
  dy = limitStep(-fixtoi(fixmul(itofix(SPEED), fixsin(a))));
}
