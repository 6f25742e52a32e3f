#include "core/program/frame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/shell/config.h"
#include "core/shell/controls.h"
#include "core/program/debug_overlay.h"
#include "core/shell/display.h"
#include "core/game/flow.h"
#include "core/shell/gamepad.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/input.h"
#include "core/shell/frame_input.h"
#include "core/shell/patches.h"
#include "core/shell/pause.h"
#include "core/game/replay.h"
#include "core/base/quit.h"
#include "core/game/roster.h"
#include "core/shell/sound_settings.h"
#include "core/shell/screenshot.h"
#include "effects/effects.h"
#include "hero/bonus.h"
#include "hero/magic.h"
#include "hero/osd.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "world/map.h"
#include "world/mobile.h"
#include "core/game/collision.h"
#include "core/game/enemy_pass.h"
#include "hero/pickups.h"

void init() {
  initEnv();
  // Without a display the library cannot start, and nothing after this could work.
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
    fprintf(stderr, "vexmire: cannot open a window: %s\n", allegro_error);
    exit(1);
  }
  install_keyboard();
  installMixer(DIGI_AUTODETECT, MIDI_AUTODETECT);
  reportUnusablePatches();
  applyVolumes(readSoundSettings());
  VSCR = create_bitmap_ex(SCREEND, G_RESX, G_RESY);
  set_color_depth(SCREEND);
  const int card = FSCREEN ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
  if (set_gfx_mode(card, SCREENX, SCREENY, 0, 0) == -1) {
    writeConf(3, 0, false, false, false);
    exit(0);
  }
  set_window_title("Vexmire");
  installCloseButton();
  installPause();
  installInput();
  installGamepad();
  CONTROLS = readControls();
  LOCK_VARIABLE(counter);
  LOCK_FUNCTION(count);
  install_int_ex(count, 1193);
  STAGE = 0;
  initObjects();
}

bool initHeadless() {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  VSCR = create_bitmap_ex(32, G_RESX, G_RESY);
  screen = create_bitmap_ex(32, SCREENX, SCREENY);
  VSYNC = false;
  WAIT_TICK = count;
  return true;
}

namespace {

// The debug keys are not play keys: a recorded or replayed game goes without them.
void debugStep() {
  if (DEBUG && !recording() && !replaying()) debug(VSCR, 50);
}

void showStep() { rePaint(MFPS); }

// Drawing comes before moving: objects are drawn as the last frame left them, and the
// screen positions worked out while drawing are the ones the collision passes test.
const play_step PLAY_STEPS[] = {
    {"layers", drawLayers}, {"hero", Player},   {"enemies", Enemies},  {"collisions", Collision},
    {"debug", debugStep},   {"scroll", Scroll}, {"clock", checkTimer}, {"show", showStep},
};

}  // namespace

std::span<const play_step> playSteps() { return PLAY_STEPS; }

bool playFrame() {
  checkGame();
  if (GAME_OVER) return false;
  readFrameInput();
  for (const play_step& step : PLAY_STEPS) step.run();
  markFrame();
  return true;
}

void drawLayers() {
  if (L_B) layer_back();
  if (L_0) layer_0();
  if (L_1) layer_1();
  if (L_S) layer_s();
  if (L_H) layer_h();
  if (L_OSD) layer_OSD(50);
}

bool gameStep() {
  readInput(PLAY_INPUT);
  if (pauseStep()) return true;
  return playFrame();
}

void playGame() {
  while (!key[KEY_ESC] && !GAME_OVER && gameStep()) {
  }
  leavePause();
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
  runEffect(FI_SFX, x, y);
}

void layer_OSD(int) {
  OSD->drawOSD(0, 0);
  if (showingDemo()) textout_centre_ex(VSCR, font, "DEMO", G_RESX / 2, 8, makecol32(255, 255, 0), -1);
}

void Player() { runHero(*PL); }

void runHero(player& hero) {
  for (int i = 0; i < hero.getNWeapon(); ++i) {
    hero.getWeapon(i)->timeSprite();
    hero.getWeapon(i)->animSprite();
  }
  hero.getMagic()->timeSprite();
  hero.getMagic()->animSprite();
  hero.timeSprite();
  hero.animSprite();
  if (READY_GO == 0) hero.moveSprite();
  hero.platformSprite();
}

void Scroll() {
  MAP0[STAGE]->scrollMap();
  MAP1[STAGE]->scrollMap();
  MAPH[STAGE]->scrollMap();
}

void Collision() {
  collisionPlayerBonus();
  collisionShildBullets();
  collisionWeaponEnemies();
  collisionMagicEnemies();
  collisionPlayerEnemies();
  collisionPlayerBullets();
}
