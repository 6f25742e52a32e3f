/*
 * Gives the effects their common state changes, the translucent drawing mode and a picture that
 * scrolls by turning its own columns. resetPlace copies the start values to the world position,
 * and placeOnScreen subtracts the scroll from that to get the screen position. rotateLeft counts
 * its turns so that restart can undo them without loading the picture again.
 */
#include "effects/sfx.h"

#include <algorithm>
#include <cstdint>

#include "core/base/resources.h"

namespace {
// An effect that nobody has pointed at the hero watches position 0.
int NO_CONTROL = 0;
}  // namespace

sfx::sfx(int startX, int startY, BITMAP* out, int shared)
    : startX(startX), startY(startY), ctrlX(&NO_CONTROL), ctrlY(&NO_CONTROL), outBitmap(out), shared(shared) {}

void sfx::timeSFX() {
  if (!enabled) return;
  for (timer& t : timers) t.time();
}

void sfx::resetPlace(bool on) {
  enabled = on;
  // Each try's effects start their timers afresh, whatever the last try left.
  for (timer& t : timers) t.restart();
  worldX = startX;
  worldY = startY;
}

// At most TIMERS ticks may be given, as the slot is not checked.
void sfx::createTimers(std::initializer_list<int> ticks) {
  int slot = 0;
  for (int tick : ticks) timers[slot++] = timer(tick);
  while (slot < TIMERS) timers[slot++] = timer(0);
}

void sfx::placeOnScreen(int scrollX, int scrollY) {
  screenX = worldX - scrollX;
  screenY = worldY - scrollY;
}

void beginTranslucent(int alpha) {
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  set_trans_blender(0, 0, 0, alpha);
}

void endTranslucent() {
  set_trans_blender(0, 0, 0, 255);
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

namespace {
BITMAP* requirePicture32(const data_files::picture_file& file) {
  BITMAP* loaded = requireBitmap(file);
  if (bitmap_color_depth(loaded) == 32) return loaded;
  BITMAP* picture = create_bitmap_ex(32, loaded->w, loaded->h);
  blit(loaded, picture, 0, 0, 0, 0, loaded->w, loaded->h);
  destroy_bitmap(loaded);
  return picture;
}
}  // namespace

// picture has to be initialised before column, which takes its height; the class declares them in
// that order.
rolling_picture::rolling_picture(const data_files::picture_file& file)
    : picture(requirePicture32(file)), column(create_bitmap_ex(32, 1, picture->h)) {}

rolling_picture::~rolling_picture() {
  destroy_bitmap(picture);
  destroy_bitmap(column);
}

void rolling_picture::rotateLeft() {
  // Column 0 is kept aside first, because the shift writes over it.
  blit(picture, column, 0, 0, 0, 0, 1, picture->h);
  blit(picture, picture, 1, 0, 0, 0, picture->w - 1, picture->h);
  blit(column, picture, 0, 0, picture->w - 1, 0, 1, picture->h);
  turned = (turned + 1) % picture->w;
}

void rolling_picture::restart() {
  if (turned == 0) return;
  for (int y = 0; y < picture->h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(picture->line[y]);
    // Turns the row right by turned: at width 100 and turned 3, column 97 goes back to 0. Stepping
    // by uint32_t relies on the 32-bit depth that requirePicture32 ensures.
    std::rotate(row, row + picture->w - turned, row + picture->w);
  }
  turned = 0;
}
