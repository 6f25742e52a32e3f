#include "effects/shower.h"
#include "core/base/view_size.h"

#include "core/base/helpers.h"

namespace {
// Fall speed per kind and layer (back, front): effectRandom(spread) + least.
struct drop_speed {
  int spread, least;
};
const drop_speed SPEEDS[2][2] = {{{10, 5}, {8, 4}}, {{2, 1}, {3, 2}}};

// The picture a shower draws its drops on before laying them over the view. It holds
// nothing from one draw to the next, so every shower draws on the same one.
BITMAP* sharedWork() {
  static BITMAP* const work = create_bitmap_ex(32, VIEW_W, VIEW_H);
  return work;
}

}  // namespace

shower::shower(kind_t kind, int startX, int count, BITMAP* out, int shared)
    : sfx(startX, count, out, shared),
      kind(kind),
      dropCount(count),
      dropX(new int[count]),
      dropY(new int[count]),
      dropSpeed(new int[count]),
      shownX(new int[count]),
      shownY(new int[count]),
      work(sharedWork()) {
  resetSFX(true, 0);
  createTimers({2});
}

shower::~shower() {
  delete[] dropX;
  delete[] dropY;
  delete[] dropSpeed;
  delete[] shownX;
  delete[] shownY;
}

void shower::resetSFX(bool on, int layerNo) {
  resetPlace(on);
  layer = layerNo != 0;
  started = false;
  activeDrops = shownDrops = 0;
  maskColour = makecol32(255, 0, 255);
  if (kind == RAIN) {
    colours[0] = makecol32(0, 81, 165);
    colours[1] = makecol32(0, 113, 198);
    colours[2] = makecol32(0, 130, 214);
  } else {
    colours[0] = colours[1] = colours[2] = makecol32(255, 255, 255);
  }
  for (int i = 0; i < dropCount; ++i) placeDrop(i);
}

void shower::placeDrop(int i) {
  const drop_speed& speed = SPEEDS[kind][layer ? 1 : 0];
  dropX[i] = effectRandom(768);
  dropY[i] = -32 - effectRandom(VIEW_H);
  dropSpeed[i] = effectRandom(speed.spread) + speed.least;
}

void shower::drawDrop(int x, int y) const {
  if (kind == RAIN && !layer) {
    line(work, x, y, x - 8, y + 16, colours[0]);
  } else if (kind == RAIN) {
    line(work, x, y, x - 4, y + 11, colours[0]);
    line(work, x - 4, y + 11, x - 8, y + 22, colours[1]);
    putpixel(work, x - 8, y + 23, colours[2]);
  } else if (!layer) {
    putpixel(work, x, y, colours[0]);
  } else {
    rectfill(work, x, y, x + 1, y + 1, colours[0]);
  }
}

// Down by its speed, drifting left; one that leaves the bottom comes back from above.
void shower::fall(int i) {
  dropY[i] += dropSpeed[i];
  if (dropY[i] > VIEW_H) {
    dropY[i] = -effectRandom(VIEW_H);
    dropX[i] = effectRandom(768);
  }
  dropX[i] -= layer ? 3 : 4;
}

void shower::placeSFX(int scrollX, int scrollY) {
  if (!enabled) return;
  placeOnScreen(scrollX, scrollY);
  if (*ctrlX >= startX) started = true;
  if (!started) return;
  shownDrops = activeDrops;
  for (int i = 0; i < activeDrops; ++i) {
    shownX[i] = dropX[i];
    shownY[i] = dropY[i];
    fall(i);
  }
  if (activeDrops < dropCount && timers[RAMP].isOn()) ++activeDrops;
}

void shower::drawSFX(int, int) const {
  if (!enabled || !started) return;
  clear_to_color(work, maskColour);
  for (int i = 0; i < shownDrops; ++i) drawDrop(shownX[i], shownY[i]);
  masked_blit(work, outBitmap, 2, 0, 0, 0, VIEW_W - 4, VIEW_H);
}
