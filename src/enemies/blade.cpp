#include "enemies/blade.h"

namespace {
const enemy_kind KIND = {
    .sheet = blade::ROW.sheet.grid,
    .placement = placementOf(blade::ROW.sheet, -32),
    .energy = 0,
    .points = 0,
    .timers = {{blade::DROP_TIMER, 16}},
};
const int STRIKE_SOUND = 0;
const int SPEED_UP_EVERY = 5;  // the drop grows faster on each anchor height divisible by this
}  // namespace

blade::blade(const char* file, int startX, int startY, BITMAP* out, int shared, blade* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype), look(shared == ROW.count - 1 ? 1 : 0) {
  resetObj(true);
}

void blade::resetObj(bool on) {
  enemy::resetObj(on);
  topY = startY;
  bottomY = maxY;
  actFrame = look;
  stepCount = count;
  dy = 0;
  lift = drop = false;
}

void blade::animSprite() {
  if (!active) return;
  if (timers[DROP_TIMER].isOn()) ++stepCount;
  // A drop starts on time even while the blade is still climbing.
  if (stepCount == DROP_EVERY) {
    stepCount = 0;
    drop = true;
    lift = false;
    dy = 1;
  }
  if (drop) {
    // The bottom is struck in a frame of its own: the anchor stays where it is.
    if (worldY >= bottomY) {
      strikeBottom();
      return;
    }
    if (worldY % SPEED_UP_EVERY == 0) ++dy;
  }
  if (lift && worldY == topY) {
    lift = drop = false;
    dy = 0;
  }
  worldY += dy;
}

void blade::strikeBottom() {
  lift = true;
  drop = false;
  dy = -1;
  if (inScreen()) playSample(STRIKE_SOUND);
}
