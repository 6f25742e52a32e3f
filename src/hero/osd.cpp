/*
 * Draws the whole display in one pass of drawOSD, which switches Allegro to translucent drawing,
 * calls the methods for the parts and switches back. The values are read through the pointers at
 * that moment, so the pointer setters must have run before the first draw. The icon frame chosen
 * in setActWeapon is the base for both the weapon box and the full gauge.
 */
#include "hero/osd.h"

#include "core/base/helpers.h"
#include "hero/weapon.h"

namespace {

const int ALPHA = 180;
const int FULL_GAUGE = 76;

const sheet_layout OSD_SHEET = sheets::OSD.grid;
// The display is drawn at fixed screen positions, not from an anchor.
const sprite_placement OSD_PLACEMENT = placementOf(sheets::OSD, 0);

const int FRAME_LIFE = 1;
// The spare lives' plates, from the right edge leftward; the helmet sits 1 in and 2 down.
const int LIFE_X = 362, LIFE_Y = 208, LIFE_STEP = 18;
const int FRAME_BOX_GLOW = 2, FRAME_BOX_GLOW_BLINK = 35;
const int FRAME_BOX = 3;
const int FRAME_TIME_LEFT = 4, FRAME_TIME_RIGHT = 5;
const int FIRST_WEAPON_ICON = 6;
// Added to the plain icon's frame: kind 2 is frame 8 plain, 41 powered and 74 with a full gauge.
const int POWERED_ICON_SHIFT = 33;
const int FULL_GAUGE_ICON_SHIFT = 66;

// A function rather than a constant, since makecol packs for the colour depth in force when it is
// called.
int red() { return makecol(255, 0, 0); }
int grey() { return makecol(200, 200, 200); }

// One piece of the gauge bar: drawn while the gauge is above `above`.
struct gauge_piece {
  // A gauge of 25 passes -1, 0, 10 and 20, so frame 56 is the last piece laid over the empty bar.
  int above, frame, x;
};

// Later pieces cover earlier ones; the first five are the empty bar.
const gauge_piece GAUGE_PIECES[] = {
    {-1, 23, 15},  {-1, 24, 47},  {-1, 25, 79},  {-1, 26, 111}, {-1, 27, 143}, {0, 54, 15},  {10, 55, 47},
    {20, 56, 47},  {30, 57, 47},  {40, 58, 47},  {40, 59, 79},  {49, 60, 79},  {57, 61, 79}, {57, 62, 111},
    {64, 29, 111}, {69, 63, 111}, {69, 31, 143}, {73, 64, 143}, {73, 65, 175},
};
const int GAUGE_Y = 204;

}  // namespace

osd::osd(const char* sheet, int, int, BITMAP* out, int sharedIndex, osd* prototype) : sprite(OSD_SHEET, OSD_PLACEMENT) {
  initFrames(sheet, sharedIndex, prototype, out);
  createTimers({1, 0, 0, 0, 0});
}

void osd::setActWeapon(int kind, bool powered) {
  powerUp = powered;
  if (kind >= 0 && kind < weapon::KINDS) weaponFrame = FIRST_WEAPON_ICON + kind;
}

void osd::drawTranslucentAt(int frame, int x, int y) const {
  draw_trans_sprite(outBitmap, frames[frame], originX + x, originY + y);
}

void osd::drawOSD(int, int) const {
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  set_trans_blender(0, 0, 0, ALPHA);
  drawTime();
  drawWeaponBox();
  drawScore();
  drawLives();
  drawTranslucentAt(66, 207, 190);
  drawTranslucentAt(67, 205, 210);
  energyBar();
  // The blender and drawing mode are global in Allegro; left as they were, they would carry over
  // into later drawing.
  set_trans_blender(0, 0, 0, 255);
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
}

void osd::drawTime() const {
  drawTranslucentAt(FRAME_TIME_LEFT, 7, 28);
  drawTranslucentAt(FRAME_TIME_RIGHT, 39, 28);
  textPrint(outBitmap, originX + 16, originY + 24, red(), "Time");
  textPrint(outBitmap, originX + 16, originY + 35, grey(), *secP < 10 ? "%d:0%d" : "%d:%d", *minP, *secP);
}

void osd::drawWeaponBox() const {
  drawTranslucentAt(FRAME_BOX, 170, 194);
  drawTranslucentAt(powerUp ? POWERED_ICON_SHIFT + weaponFrame : weaponFrame, 178, 201);
}

void osd::drawScore() const {
  textPrint(outBitmap, originX + 8, originY + 0, red(), "Player 1");
  textPrint(outBitmap, originX + 16, originY + 12, grey(), "%d", *scoreP);
}

void osd::drawLives() const {
  // The life in play is not shown: 3 lives give plates at x 362 and 344, 1 or 0 give none.
  for (int i = 0; i <= *livesP - 2; ++i) drawTranslucentAt(FRAME_LIFE, LIFE_X - LIFE_STEP * i, LIFE_Y);
}

void osd::energyBar() const {
  if (!*magicpwP) return;
  const int gauge = *magicGaugeP;
  for (const gauge_piece& piece : GAUGE_PIECES)
    if (gauge > piece.above) drawTranslucentAt(piece.frame, piece.x, GAUGE_Y);
  if (gauge != FULL_GAUGE) return;
  // These cover the box and icon from drawWeaponBox, so the gauge has to be drawn after it.
  drawTranslucentAt(timers[0].isOn() ? FRAME_BOX_GLOW_BLINK : FRAME_BOX_GLOW, 176, 201);
  drawTranslucentAt(FULL_GAUGE_ICON_SHIFT + weaponFrame, 178, 201);
}
