#include "enemies/little_devil.h"

#include <cstdio>

#include "core/base/globals.h"
#include "core/base/helpers.h"

namespace {
const lurker_kind KIND = {
    .family =
        {
            .sheet = little_devil::ROW.sheet.grid,
            .placement = placementOf(little_devil::ROW.sheet, -72),
            .energy = 1,
            .points = 50,
            .gun = {.count = 3, .firstFrame = 38, .lastFrame = 40, .mode = 0, .lentFrames = 57},
            .timers = {{little_devil::WING_TIMER, 3},
                       {little_devil::MOVE_TIMER, 1},
                       {lurker::DEATH_TIMER, 2},
                       {little_devil::SPARE_TIMER_3, 10},
                       {little_devil::COURSE_TIMER, 100}},  // the first course's; each new one draws its own
        },
    .harmful = {1, 9},
    .hittable = {1, 9},
    .hard = {1, 0},
    .firstDeathFrame = 10,
    .dyingState = little_devil::DYING,
    .screenTop = -71,
    .screenBottom = 239,
};
// Enters play only while the hero's x lies strictly between these.
const int RANGE_LEFT = 4200, RANGE_RIGHT = 6300;
const int ENTRY_CHANCE = 200;
const int FIRST_DART_FRAME = 1, LAST_DART_FRAME = 3, DEATH_END_FRAME = 13;
const int RISE_ABOVE_HERO = 30;  // rising ends this far above the hero
const int VASE_CHANCE = 500, VASE_DX = -21, VASE_DY = 1;
}  // namespace

little_devil::little_devil(const char* file, int startX, int startY, BITMAP* out, int shared, little_devil* prototype)
    : lurker(KIND, file, startX, startY, out, shared, prototype) {}

void little_devil::animSprite() {
  if (!active) return;
  if (leftBehind()) state = WAITING;
  if (takeStrike() == strike_result::KILLED) startDying();
  trace();
  // Each handler sees the state an earlier one has just entered.
  if (state == WAITING) wait();
  if (state == RISING) rise();
  if (state == HOVER) hover();
  if (state == DRIFT_DOWN) drift(1);
  if (state == DRIFT_UP) drift(-1);
  if (state == DASH_DOWN) dash(1);
  if (state == DASH_UP) dash(-1);
  if (state == DYING) dying();
}

void little_devil::trace() const {
  // A developer's aid, so it speaks only with the debug texts on; formatted straight into
  // the stream's own buffer: nothing is allocated per frame.
  if (shared == 0 && DBUG) printf("py %d | cy: %d | Act:%d\n", worldY, heroY(), state);
}

void little_devil::wait() {
  if (heroX() <= RANGE_LEFT || heroX() >= RANGE_RIGHT || random(ENTRY_CHANCE) != 0) return;
  restoreEnergy();
  worldX = heroX() - random(360) + 180;
  worldY = heroY() + random(200) + 80;
  dx = 0;
  dy = -(random(2) + 1);
  flip = true;
  state = RISING;
}

void little_devil::rise() {
  beatWings();
  worldX += dx;
  worldY += dy;
  if (worldY > heroY() - RISE_ABOVE_HERO) return;
  dx = worldX < heroX() ? 1 : -1;
  state = random(4) + 1;
}

void little_devil::hover() {
  beatWings();
  if (timers[COURSE_TIMER].isOn()) changeCourse();
}

void little_devil::drift(int step) {
  dy = step;
  const bool beat = timers[WING_TIMER].isOn();
  // Drifting sideways beats the wings twice as fast.
  if (dx != 0 && beat) ++actFrame;
  if (actFrame > LAST_DART_FRAME)
    actFrame = FIRST_DART_FRAME;
  else if (beat)
    ++actFrame;
  if (timers[MOVE_TIMER].isOn()) {
    worldX += dx;
    worldY += dy;
  }
  if (timers[COURSE_TIMER].isOn()) changeCourse();
}

void little_devil::dash(int step) {
  dy = step;
  loopFrames(WING_TIMER, FIRST_DART_FRAME, LAST_DART_FRAME);
  if (timers[MOVE_TIMER].isOn()) {
    // The upward dash takes its sideways step here as well.
    if (step < 0) worldX += dx;
    worldY += dy;
  }
  worldX += dx;
  if (timers[COURSE_TIMER].isOn()) {
    state = HOVER;
    timers[COURSE_TIMER].setTick(random(5) + 5);
    timers[COURSE_TIMER].reset();
  }
}

void little_devil::dying() {
  if (!deathOver(DEATH_END_FRAME)) return;
  actFrame = 0;
  worldX = heroX() - 180;
  worldY = heroY() + 280;
  state = WAITING;
}

void little_devil::changeCourse() {
  const bool heroRight = worldX < heroX();
  dx = heroRight ? 1 : -1;
  flip = heroRight;
  state = random(4) + 1;
  timers[MOVE_TIMER].setTick(random(1));
  timers[COURSE_TIMER].setTick(random(80) + 50);
  timers[COURSE_TIMER].reset();
}

void little_devil::attachVase(bonus* v) {
  if (state == RISING && !inView()) takeVase(v, VASE_CHANCE, VASE_DX, VASE_DY);
}
