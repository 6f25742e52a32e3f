#include "effects/fire.h"

#include <cstdint>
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

namespace {
// The colours of heat: none is the mask colour (transparent); then dark red to yellow. Worked
// out from the components rather than looked up, so that a line of them vectorises.
struct flame_colours {
  uint32_t cold = makecol32(255, 0, 255);
  int redShift = _rgb_r_shift_32, greenShift = _rgb_g_shift_32;
  uint32_t of(uint32_t heat) const {
    const uint32_t red = heat / 2 + 128, green = heat < 128 ? 2 * heat : 255;
    return heat == 0 ? cold : red << redShift | green << greenShift;
  }
};
}  // namespace

// A new try starts from a cold field, so that what it shows does not hang on earlier play.
void fire::resetSFX(bool on) {
  resetPlace(on);
  power = 132;
  fade = true;
  memset(heat, 0, sizeof heat);
  clear_to_color(flame, flame_colours().cold);
}

void fire::seedBottomRow() {
  for (int x = 0; x < FIELD_W; ++x) {
    const int top = power - (fade ? x >> 4 : 0);
    // A power below the fade leaves the column cold rather than drawing below 0.
    heat[FIELD_H - 1][x] = static_cast<unsigned char>(top > 0 ? effectRandom(top) : 0);
  }
}

// Each value is the weighted mean of the three below it, a little cooler; one value serves
// two rows. Stepping left to right reads the columns to the right as they were.
void fire::rise() {
  for (int x = FIRST_COL; x <= LAST_COL; ++x)
    for (int y = FIELD_H - 2; y >= 0; y -= 2) {
      int v = (heat[y + 1][x - 1] + heat[y + 1][x + 1] + 2 * heat[y + 1][x]) >> 2;
      if (v > 1) v = v - 1 - effectRandom(1);
      heat[y][x] = static_cast<unsigned char>(v);
      if (y > 0) heat[y - 1][x] = static_cast<unsigned char>(v);
    }
}

void fire::paintFlame() {
  const flame_colours colours;
  for (int y = 0; y < FIELD_H; ++y) {
    const unsigned char* __restrict in = heat[y];
    uint32_t* __restrict out = reinterpret_cast<uint32_t*>(flame->line[y]);
    for (int x = 0; x < FIELD_W; ++x) out[x] = colours.of(in[x]);
  }
}

void fire::placeSFX(int scrollX, int scrollY) {
  if (!enabled) return;
  placeOnScreen(scrollX, scrollY);
  if (timers[PACE].isOn()) {
    seedBottomRow();
    rise();
    paintFlame();
  }
}

void fire::drawSFX(int, int) const {
  if (!enabled) return;
  for (const auto& at : COPIES)
    masked_blit(flame, outBitmap, FIRST_COL, 0, screenX + at[0], screenY + at[1], LAST_COL - FIRST_COL + 1, FIELD_H);
}
