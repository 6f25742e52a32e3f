#include "core/game/view.h"

#include <allegro.h>

#include "core/base/globals.h"
#include "core/game/enemy_pass.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "effects/effects.h"
#include "hero/bonus.h"
#include "hero/osd.h"
#include "hero/player.h"
#include "hero/magic.h"
#include "hero/weapon.h"
#include "world/map.h"
#include "world/mobile.h"

void drawLayers() {
  if (L_B) layer_back();
  if (L_0) layer_0();
  if (L_1) layer_1();
  if (L_S) layer_s();
  if (L_H) layer_h();
  if (L_OSD) layer_OSD(50);
}

namespace {

// An effect's frame: tick, animate, draw with the given scroll.
template <class T>
void runEffect(T* effect, int scrollX, int scrollY) {
  effect->timeSFX();
  effect->animSFX();
  effect->drawSFX(scrollX, scrollY);
}

map* frontMap() { return MAP1[STAGE]; }

void drawPlatforms(bool inFront, int scrollX, int scrollY) {
  for (int i = 0; i < MOBILES; ++i)
    if (MOBILE[i]->getFGround() == inFront) MOBILE[i]->drawSprite(scrollX, scrollY);
}

}  // namespace

void layer_back() {
  clear_to_color(VSCR, makecol(0, 0, 0));
  runEffect(FL_SFX, 0, 0);
}

void layer_0() {
  map* back = MAP0[STAGE];
  for (thunder* bolt : TH_SFX) runEffect(bolt, back->getScrollX(), back->getScrollY());
  back->drawMap();
}

void layer_1() {
  const int x = frontMap()->getScrollX(), y = frontMap()->getScrollY();
  runEffect(RA_SFX[0], x, y);
  runEffect(SN_SFX[0], x, y);
  // The burning town's flames rise behind its ground and its houses: over the floor they
  // would hide the street, and in front of the hero he would seem to wade through them.
  runEffect(FI_SFX, x, y);
  frontMap()->drawMap();
  drawPlatforms(false, x, y);
}

void layer_s() {
  const int x = frontMap()->getScrollX(), y = frontMap()->getScrollY();
  drawEnemies(x, y);
  for (bonus* container : BONUSB) container->drawSprite(x, y);
  // Descending, so that each vase is drawn over the content in the slot above it.
  for (int k = VASES - 1; k >= 0; --k) BVASE[k]->drawSprite(x, y);
  SHILD->drawSprite(x, y);
  KEY->drawSprite(x, y);
  PL->drawSprite();
  drawPlatforms(true, x, y);
  for (int i = 0; i < PL->getNWeapon(); ++i) PL->getWeapon(i)->drawSprite(x, y);
  PL->getMagic()->drawSprite(x, y);
}

void layer_h() {
  MAPH[STAGE]->drawMap();
  const int x = frontMap()->getScrollX(), y = frontMap()->getScrollY();
  runEffect(RA_SFX[1], x, y);
  runEffect(SN_SFX[1], x, y);
  runEffect(WA_SFX[0], x, y);
  runEffect(WA_SFX[1], x, y);
  runEffect(FO_SFX, x, y);
}

void layer_OSD(int) {
  OSD->drawOSD(0, 0);
  if (showingDemo()) textout_centre_ex(VSCR, font, "DEMO", G_RESX / 2, 8, makecol32(255, 255, 0), -1);
}

void Scroll() {
  MAP0[STAGE]->scrollMap();
  MAP1[STAGE]->scrollMap();
  MAPH[STAGE]->scrollMap();
}
