/*
 * Cuts a sheet into 32-bit pictures and 8-bit collision masks, one per frame index, and draws the
 * current frame from them. An object with index 0 loads and later frees these; any other copies
 * the pointers, so the owner must be loaded first and outlive the borrowers' use. Drawing tests
 * the stored screen position, so placeOnScreen has to run before drawFrame.
 */
#include "world/sprite.h"

#include "core/base/resources.h"
#include "core/shell/sound_settings.h"

namespace {
// Red and blue are equal, so the value is the same in RGB and BGR pixel order.
const int MASK_COLOUR = 0xFF00FF;  // magenta: (255, 0, 255)

// True when every pixel of the area is the mask colour: such a frame draws nothing and
// strikes nothing.
bool blankArea(BITMAP* sheet, int x, int y, int w, int h) {
  // getpixel answers in the sheet's own colour depth, so the mask colour is built for that depth.
  const int magenta = makecol_depth(bitmap_color_depth(sheet), 255, 0, 255);
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px)
      if (getpixel(sheet, px, py) != magenta) return false;
  return true;
}

}  // namespace

sprite::sprite(const sheet_layout& layout, const sprite_placement& placement) : layout(layout), placement(placement) {}

sprite::~sprite() {
  if (shared != 0 || !frames) return;
  for (int slot = 0; slot < MAX_SAMPLES; ++slot)
    if (samples[slot]) destroy_sample(samples[slot]);
  const int n = frameCount();
  for (int i = 0; i < n; ++i) {
    // Many indexes may hold the one blank picture; it is skipped here and destroyed once after the
    // loop.
    if (frames[i] != blankFrame) destroy_bitmap(frames[i]);
    for (BITMAP** masks : colFrames)
      if (masks && masks[i] != blankMask) destroy_bitmap(masks[i]);
  }
  if (blankFrame) destroy_bitmap(blankFrame);
  if (blankMask) destroy_bitmap(blankMask);
  delete[] frames;
  delete[] colFrames[0];
  delete[] colFrames[1];
}

void sprite::initFrames(const char* file, int sharedIndex, const sprite* prototype, BITMAP* out) {
  shared = sharedIndex;
  if (shared == 0)
    loadSpriteFrames(file);
  else
    assignSpriteFrame(prototype);
  setOutBitmap(out);
}

void sprite::createTimers(std::initializer_list<int> ticks) {
  nTimers = 0;
  // Takes at most MAX_TIMERS entries; the list's order gives the slot numbers.
  for (int tick : ticks) timers[nTimers++] = timer(tick);
}

void sprite::loadSpriteFrames(const char* file) {
  BITMAP* sheet = requireBitmap(file, {layout.sheetW(), layout.sheetH(), true});
  const int n = frameCount();
  // The arrays start uninitialised, so cutFrame must fill every index below n.
  frames = new BITMAP*[n];
  colFrames[0] = new BITMAP*[n];
  if (layout.mirrored) colFrames[1] = new BITMAP*[n];
  // Cells lie one pixel apart: with frames 32 wide, column 2 starts at x = 66.
  for (int r = 0; r < layout.rows; ++r)
    for (int c = 0; c < layout.cols; ++c)
      cutFrame(sheet, r * layout.cols + c, c * (layout.w + 1), r * (layout.h + 1), layout.w, layout.h);
  if (layout.extraW > 0)
    cutFrame(sheet, layout.cols * layout.rows, layout.extraX, layout.extraY, layout.extraW, layout.extraH);
  destroy_bitmap(sheet);
}

void sprite::cutFrame(BITMAP* sheet, int index, int x, int y, int w, int h) {
  // The shared blank has the grid's frame size, so an extra frame of another size always gets its
  // own bitmaps.
  if (w == layout.w && h == layout.h && blankArea(sheet, x, y, w, h)) {
    shareBlankFrame(index);
    return;
  }
  BITMAP* frame = create_bitmap_ex(32, w, h);
  blit(sheet, frame, x, y, 0, 0, w, h);
  BITMAP* mask = create_bitmap_ex(8, w, h);
  clear_to_color(mask, 0);
  BITMAP* mirror = nullptr;
  if (layout.mirrored) {
    mirror = create_bitmap_ex(8, w, h);
    clear_to_color(mirror, 0);
  }
  for (int py = 0; py < h; ++py) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(frame->line[py]);
    for (int px = 0; px < w; ++px) {
      // The top byte of a 32-bit pixel is no part of its colour and is ignored.
      if ((row[px] & 0xFFFFFF) == MASK_COLOUR) continue;
      mask->line[py][px] = 1;
      // In a frame 48 wide, column 5 lands in column 42.
      if (mirror) mirror->line[py][w - 1 - px] = 1;
    }
  }
  frames[index] = frame;
  colFrames[0][index] = mask;
  if (mirror) colFrames[1][index] = mirror;
}

void sprite::shareBlankFrame(int index) {
  if (!blankFrame) {
    blankFrame = create_bitmap_ex(32, layout.w, layout.h);
    clear_to_color(blankFrame, MASK_COLOUR);
    blankMask = create_bitmap_ex(8, layout.w, layout.h);
    clear_to_color(blankMask, 0);
  }
  frames[index] = blankFrame;
  colFrames[0][index] = blankMask;
  if (layout.mirrored) colFrames[1][index] = blankMask;
}

// blankFrame and blankMask stay null here, as the borrower owns nothing.
void sprite::assignSpriteFrame(const sprite* prototype) {
  frames = prototype->frames;
  colFrames[0] = prototype->colFrames[0];
  colFrames[1] = prototype->colFrames[1];
}

void sprite::loadSample(const char* file, int slot) { samples[slot] = requireSample(file); }

void sprite::assignSample(int slot, const sprite* prototype) { samples[slot] = prototype->samples[slot]; }

void sprite::timeSprite() {
  for (int i = 0; i < nTimers; ++i) timers[i].time();
}

void sprite::startAsNew() {
  for (int i = 0; i < nTimers; ++i) timers[i].restart();
  screenX = screenY = 0;
}

void sprite::playSample(int slot) const {
  // An empty slot stays silent. Pan 150 is slightly right of the centre, 128; 1000 is the recorded
  // pitch, and 0 means no loop.
  if (samples[slot]) play_sample(samples[slot], effectVolume(), 150, 1000, 0);
}

void sprite::placeOnScreen(int scrollX, int scrollY) {
  screenX = worldX - scrollX - placement.dx;
  screenY = worldY - scrollY - placement.dy;
}

void sprite::drawFrame() const {
  // inScreen checks columns only; rows above or below the bitmap are left to Allegro's clipping.
  if (inScreen()) drawFrameAt(actFrame, screenX, screenY, flip);
}

void sprite::drawFrameAt(int frame, int x, int y, bool mirrored) const {
  if (mirrored)
    draw_sprite_h_flip(outBitmap, frames[frame], x, y);
  else
    draw_sprite(outBitmap, frames[frame], x, y);
}
