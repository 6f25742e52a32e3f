/*
 * Moves a flame column up and down through four states: waiting at the bottom, rising, waiting at
 * the top and falling. `animSprite` advances one shared step counter, lets `rise` and `turn`
 * change state and `dy`, then applies `dy`.
 */
#include "enemies/firewall.h"

namespace {
const int STEP_TIMER = 0, FLAME_TIMER = 1;
const enemy_kind KIND = {
    .sheet = firewall::ROW.sheet.grid,
    .placement = placementOf(firewall::ROW.sheet, -32),
    .energy = 0,
    .points = 0,
    .timers = {{STEP_TIMER, 16}, {FLAME_TIMER, 3}},
};
const int FIRST_FLAME_FRAME = 1, LAST_FLAME_FRAME = 4;
const int RISE_SOUND = 0;
const int RISE_STEP = -2, SINK_STEP = 1;
}  // namespace

firewall::firewall(const char* file, int startX, int startY, BITMAP* out, int shared, firewall* prototype)
    : enemy(KIND, file, startX, startY, out, shared, prototype) {
  // The height and count are still 0 here, so values set later need another reset to take effect;
  // `maxCount` is read live.
  resetObj(true);
}

void firewall::resetObj(bool on) {
  enemy::resetObj(on);
  bottomY = startY;
  topY = startY - maxY;
  dy = 0;
  stepCount = count;
  bottomWait = true;
  topWait = rising = falling = false;
}

void firewall::animSprite() {
  if (!active) return;
  loopFrames(FLAME_TIMER, FIRST_FLAME_FRAME, LAST_FLAME_FRAME);
  // The counter runs through the whole cycle; only the top clears it.
  if (timers[STEP_TIMER].isOn()) ++stepCount;
  if (bottomWait && stepCount >= maxCount) rise();
  turn();
  worldY += dy;
}

void firewall::rise() {
  stepCount = 0;
  bottomWait = false;
  rising = true;
  dy = RISE_STEP;
  if (inScreen()) playSample(RISE_SOUND);
}

void firewall::turn() {
  // Landing leaves the counter running from the top. If it has already reached `maxCount`, the
  // column rises again on the next update.
  if (falling && worldY >= bottomY) {
    falling = false;
    bottomWait = true;
    dy = 0;
  }
  // Steps of 2 may overshoot: from 100 with a height of 5 the column goes 98, 96, 94 and stops
  // there, past 95. Sinking by 1 still lands exactly on 100.
  if (rising && worldY <= topY) {
    rising = false;
    topWait = true;
    dy = 0;
    stepCount = 0;
  }
  // Equality is enough, as the counter starts from 0 at the top and gains at most one per update.
  if (topWait && stepCount == TOP_WAIT) {
    topWait = false;
    falling = true;
    dy = SINK_STEP;
  }
}
