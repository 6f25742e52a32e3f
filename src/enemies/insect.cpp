#include "enemies/insect.h"

#include "core/base/helpers.h"

namespace {
const flyer_kind KIND = {
    .family =
        {
            .sheet = insect::ROW.sheet.grid,
            .placement = placementOf(insect::ROW.sheet, -484),
            .energy = 1,
            .points = 100,
            // The launch clock's tick is drawn in the constructor, after the reset's bob.
            .timers = {{flyer::WING_TIMER, 2}, {flyer::DEATH_TIMER, 1}},
        },
    .windowRight = 868,
    .lastFlyingFrame = 4,
    .firstDeathFrame = 4,
};
// The death's timer also paces the glide's half steps.
const int HALF_STEP_TIMER = flyer::DEATH_TIMER;
const tick_draw LAUNCH_TICK = {.least = 50, .randomUpTo = 500};
const int SPEED = 2;
const int LOWEST_FLIGHT = 340;  // it never flies lower than this world y
const int FLIGHT_SPREAD = 80;   // up to this much above the hero (or that lowest line)
}  // namespace

insect::insect(const char* file, int startX, int startY, BITMAP* out, int shared, insect* prototype)
    : flyer(KIND, file, startX, startY, out, shared, prototype) {
  // The reset's bob amplitude is drawn before the launch clock's tick.
  resetObj(true);
  timers[LAUNCH_TIMER] = timer(drawnTick(LAUNCH_TICK));
}

void insect::resetObj(bool on) {
  bobAmp = random(1) + 1;
  flyer::resetObj(on);
}

void insect::animSprite() {
  if (!active) return;
  // Off screen an armed insect stays armed; an unarmed one waits and arms.
  if (!inWindow() && !ready) {
    rewait();
    armWhileHeroInRange();
    return;
  }
  if (armWhileHeroInRange()) return;
  if (launchDue()) swoopFromSide();
  if (flying) bob();
  // One more pixel in its direction at every firing of the half-step timer.
  if (glide() && timers[HALF_STEP_TIMER].isOn()) worldX += dx / 2;
}

void insect::swoopFromSide() {
  worldY = (heroY() < LOWEST_FLIGHT ? heroY() : LOWEST_FLIGHT) - random(FLIGHT_SPREAD);
  worldX = (random(10) & 3) == 0 ? heroX() - LAUNCH_DISTANCE : heroX() + LAUNCH_DISTANCE;
  flip = heroX() < worldX;
  dy = 0;
  dx = flip ? -SPEED : SPEED;
}

void insect::bob() {
  if (timers[WING_TIMER].isOn()) dy += bobDir;
  if (dy < -bobAmp) bobDir = 1;
  if (dy > bobAmp) bobDir = -1;
}
