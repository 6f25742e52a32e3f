#include "effects/fire.h"

#include <cstring>

#include "core/base/helpers.h"

namespace {
// Where the eleven copies of the field stand, relative to the effect's screen position.
const int COPIES[][2] = {{637, 12},   {422, 6},    {212, 5},    {0, 0},      {1000, 180}, {1215, 180},
                         {1430, 180}, {1645, 180}, {1860, 180}, {2075, 180}, {2200, 180}};
// The columns drawn: the two at each side are never stepped.
const int FIRST_COL = 2, LAST_COL = 217;
}  // namespace

fire::fire(int startX, int startY, BITMAP* out, int shared, fire*)
    : sfx(startX, startY, out, shared), flame(create_bitmap_ex(32, FIELD_W, FIELD_H)) {
  resetSFX(true);
  createTimers({0});
}

fire::~fire() { destroy_bitmap(flame); }

// A new try starts from a cold field, so that what it shows does not hang on earlier play.
void fire::resetSFX(bool on) {
  resetPlace(on);
  power = 132;
  fade = true;
  palette[0] = makecol32(255, 0, 255);  // no heat: transparent
  for (int i = 1; i < 128; ++i) palette[i] = makecol32(i / 2 + 128, 2 * i, 0);
  // Up to 255, which a heat byte can hold once the power is set above it.
  for (int i = 128; i < 256; ++i) palette[i] = makecol32(i / 2 + 128, 255, 0);
  memset(heat, 0, sizeof heat);
  clear_to_color(flame, palette[0]);
}

void fire::setHeat(int x, int y, int v) {
  heat[x][y] = static_cast<unsigned char>(v);
  putpixel(flame, x, y, palette[heat[x][y]]);
}

void fire::seedBottomRow() {
  for (int x = 0; x < FIELD_W; ++x) {
    const int top = power - (fade ? x >> 4 : 0);
    // A power below the fade leaves the column cold rather than drawing below 0.
    setHeat(x, FIELD_H - 1, top > 0 ? effectRandom(top) : 0);
  }
}

// Each value is the weighted mean of the three below it, a little cooler; one value serves
// two rows. Stepping left to right reads the columns to the right as they were.
void fire::rise() {
  for (int x = FIRST_COL; x <= LAST_COL; ++x)
    for (int y = FIELD_H - 2; y >= 0; y -= 2) {
      int v = (heat[x - 1][y + 1] + heat[x + 1][y + 1] + 2 * heat[x][y + 1]) >> 2;
      if (v > 1) v = v - 1 - effectRandom(1);
      setHeat(x, y, v);
      if (y > 0) setHeat(x, y - 1, v);
    }
}

void fire::drawSFX(int scrollX, int scrollY) {
  if (!enabled) return;
  placeOnScreen(scrollX, scrollY);
  if (timers[PACE].isOn()) {
    seedBottomRow();
    rise();
  }
  for (const auto& at : COPIES)
    masked_blit(flame, outBitmap, FIRST_COL, 0, screenX + at[0], screenY + at[1], LAST_COL - FIRST_COL + 1, FIELD_H);
}
