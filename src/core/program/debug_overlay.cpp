/*
 * Handles the debug keys, then prints the state of play and calls the debug views of the hero, the
 * platforms and the front map. The keys come before the DBUG test, so they work with the overlay
 * hidden and F8 can bring it back. The switches they flip are globals shared with the drawing
 * code.
 */
#include "core/program/debug_overlay.h"

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/roster.h"
#include "hero/bonus.h"
#include "hero/player.h"
#include "world/map.h"
#include "world/mobile.h"

namespace {

void toggleOnPress(int scancode, bool* flag) {
  if (keyPressedOnce(scancode)) *flag = !*flag;
}

void handleKeys() {
  toggleOnPress(KEY_F1, &L_0);
  toggleOnPress(KEY_F2, &L_1);
  toggleOnPress(KEY_F3, &L_S);
  toggleOnPress(KEY_F4, &L_H);
  toggleOnPress(KEY_F5, &L_OSD);
  toggleOnPress(KEY_F6, &L_B);
  toggleOnPress(KEY_F7, &VSYNC);
  toggleOnPress(KEY_F8, &DBUG);
  // Steps through 0, 1, 2, 3 and back to 0.
  if (keyPressedOnce(KEY_F9)) SCANLINES = (SCANLINES + 1) % 4;
  if (keyPressedOnce(KEY_PGUP)) ++MFPS;
  // The frame pacing divides by MFPS, so it stops at one frame per second.
  if (keyPressedOnce(KEY_PGDN) && MFPS > 1) --MFPS;
  // The position in this table is the weapon number handed to takeBonus, so KEY_1 gives 0 and
  // KEY_6 gives 5.
  static const int weaponKeys[] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6};
  for (int n = 0; n < 6; ++n)
    if (keyPressedOnce(weaponKeys[n])) PL->takeBonus(bonus::WEAPON, n);
  // Read straight from the key table, so it acts on every frame while D is held, unlike the
  // once-per-press keys above.
  if (key[KEY_D]) PL->setDress(player::GOLD);
}

void printState(BITMAP* bmp) {
  const int red = makecol32(255, 0, 0);
  map* front = MAP1[STAGE];
  const int tileW = front->getTileW(), tileH = front->getTileH();
  const int x = PL->getGlobX(), y = PL->getGlobY();
  textPrint(bmp, 0, 216, red, "V.%s", VEX_VERSION);
  textPrint(bmp, 0, 0, red, "          | FPS: %d | Bonus seq.: %d | P. Layer %d", fps, BONUS_SEQ,
            PL->getActPlatLayer());
  textPrint(bmp, 0, 12, red, "(Pl) PosX:%d PosY:%d GlobX:%d GlobY:%d", PL->getPosX(), PL->getPosY(), x, y);
  // The quotient is the tile and the remainder the offset inside it: x 70 on tiles 32 wide prints
  // 2 (OS:6).
  textPrint(bmp, 0, 24, red, "(Pl) ActTileX:%d (OS:%d) ActTileY:%d (OS:%d)", x / tileW, x % tileW, y / tileH,
            y % tileH);
  textPrint(bmp, 0, 36, red, "(M1) ActTileY:%d (Offset:%d)", front->getActTileY(), front->getTileOffsetY());
  textPrint(bmp, 0, 48, red, "(M1) ScrollX:%d  ScrollY:%d | CP: %d | RT: %d", front->getScrollX(), front->getScrollY(),
            CKPOINT, RETIME);
  textout_ex(bmp, font, "Vase:", 0, 60, red, -1);
  // Slots are shown in pairs, so VASES must be even for k + 1 to stay in range; k = 2 prints pair
  // 1 at x 112.
  for (int k = 0; k < VASES; k += 2)
    textPrint(bmp, 48 + 32 * k, 60, red, "%d.[%d %d]", k / 2, BVASE[k]->isActive(), BVASE[k + 1]->isActive());
}

}  // namespace

void debug(BITMAP* bmp, int) {
  handleKeys();
  if (!DBUG) return;
  printState(bmp);
  PL->debug();
  for (int i = 0; i < MOBILES; ++i) MOBILE[i]->debug();
  MAP1[STAGE]->debug();
}
