#include "core/game/view.h"

#include <allegro.h>

#include "core/base/globals.h"
#include "core/game/enemy_pass.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "core/shell/assists.h"
#include "effects/effects.h"
#include "hero/bonus.h"
#include "hero/osd.h"
#include "hero/player.h"
#include "hero/magic.h"
#include "hero/weapon.h"
#include "world/map.h"
#include "world/mobile.h"

namespace {

// The effects tick and move before anything is drawn; drawing them only draws.
template <class T>
void stepEffect(T* effect, int scrollX, int scrollY) {
  effect->timeSFX();
  effect->animSFX();
  effect->placeSFX(scrollX, scrollY);
}

map* frontMap() { return MAP1[STAGE]; }
int frontX() { return frontMap()->getScrollX(); }
int frontY() { return frontMap()->getScrollY(); }

void placePlatforms(bool inFront) {
  for (int i = 0; i < MOBILES; ++i)
    if (MOBILE[i]->getFGround() == inFront) MOBILE[i]->place(frontX(), frontY());
}

void drawPlatforms(bool inFront) {
  for (int i = 0; i < MOBILES; ++i)
    if (MOBILE[i]->getFGround() == inFront) MOBILE[i]->drawSprite(frontX(), frontY());
}

// The placement of each layer, in the order its drawing goes.
void placeBack() { stepEffect(FL_SFX, 0, 0); }

void placeLayer0() {
  map* back = MAP0[STAGE];
  for (thunder* bolt : TH_SFX) stepEffect(bolt, back->getScrollX(), back->getScrollY());
}

void placeLayer1() {
  stepEffect(RA_SFX[0], frontX(), frontY());
  stepEffect(SN_SFX[0], frontX(), frontY());
  stepEffect(FI_SFX, frontX(), frontY());
  placePlatforms(false);
}

// The items back to front, as they are placed and drawn: the chests' containers, the vases
// descending, so that each vase is drawn over the content in the slot above it, the shield
// and the key.
template <class F>
void forEachItemInDrawOrder(F&& visit) {
  for (bonus* container : BONUSB) visit(container);
  for (int k = VASES - 1; k >= 0; --k) visit(BVASE[k]);
  visit(SHILD);
  visit(KEY);
}

void placeSprites() {
  const int x = frontX(), y = frontY();
  placeEnemiesOnScreen(x, y);
  forEachItemInDrawOrder([x, y](bonus* item) { item->place(x, y); });
  PL->place();
  placePlatforms(true);
  for (int i = 0; i < PL->getNWeapon(); ++i) PL->getWeapon(i)->place(x, y);
  PL->getMagic()->place(x, y);
}

void placeLayerH() {
  const int x = frontX(), y = frontY();
  stepEffect(RA_SFX[1], x, y);
  stepEffect(SN_SFX[1], x, y);
  stepEffect(WA_SFX[0], x, y);
  stepEffect(WA_SFX[1], x, y);
  stepEffect(FO_SFX, x, y);
}

}  // namespace

void placeForDrawing() {
  placeBack();
  placeLayer0();
  placeLayer1();
  placeSprites();
  placeLayerH();
  OSD->timeOSD();
}

void drawLayers() {
  if (L_B) layer_back();
  if (L_0) layer_0();
  if (L_1) layer_1();
  if (L_S) layer_s();
  if (L_H) layer_h();
  if (L_OSD) layer_OSD(50);
}

void afterDrawing() { moveEnemyBullets(); }

void layer_back() {
  clear_to_color(VSCR, makecol(0, 0, 0));
  FL_SFX->drawSFX(0, 0);
}

void layer_0() {
  map* back = MAP0[STAGE];
  for (thunder* bolt : TH_SFX) bolt->drawSFX(back->getScrollX(), back->getScrollY());
  back->drawMap();
}

void layer_1() {
  RA_SFX[0]->drawSFX(frontX(), frontY());
  SN_SFX[0]->drawSFX(frontX(), frontY());
  // The burning town's flames rise behind its ground and its houses: over the floor they
  // would hide the street, and in front of the hero he would seem to wade through them.
  FI_SFX->drawSFX(frontX(), frontY());
  frontMap()->drawMap();
  drawPlatforms(false);
}

void layer_s() {
  const int x = frontX(), y = frontY();
  drawEnemies(x, y);
  forEachItemInDrawOrder([x, y](const bonus* item) { item->drawSprite(x, y); });
  PL->drawSprite();
  drawPlatforms(true);
  for (int i = 0; i < PL->getNWeapon(); ++i) PL->getWeapon(i)->drawSprite(x, y);
  PL->getMagic()->drawSprite(x, y);
}

void layer_h() {
  MAPH[STAGE]->drawMap();
  const int x = frontX(), y = frontY();
  RA_SFX[1]->drawSFX(x, y);
  SN_SFX[1]->drawSFX(x, y);
  WA_SFX[0]->drawSFX(x, y);
  WA_SFX[1]->drawSFX(x, y);
  FO_SFX->drawSFX(x, y);
}

void layer_OSD(int) {
  OSD->drawOSD(0, 0);
  if (showingDemo()) textout_centre_ex(VSCR, font, "DEMO", G_RESX / 2, 8, makecol32(255, 255, 0), -1);
  drawAssistMark(VSCR);
}

void Scroll() {
  MAP0[STAGE]->scrollMap();
  MAP1[STAGE]->scrollMap();
  MAPH[STAGE]->scrollMap();
}
