#include "core/game/roster.h"

#include <cstdio>

#include "core/base/data_files.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/base/resources.h"
#include "effects/effects.h"
#include "hero/bonus.h"
#include "hero/osd.h"
#include "hero/magic.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "world/map.h"
#include "world/mobile.h"

player* PL = nullptr;
osd* OSD = nullptr;
mobile** MOBILE = nullptr;
bonus* BONUSB[BONUSES] = {};
bonus* BVASE[VASES] = {};
bonus* KEY = nullptr;
bonus* SHILD = nullptr;
map* MAP0[STAGES] = {};
map* MAP1[STAGES] = {};
map* MAPH[STAGES] = {};
flash* FL_SFX = nullptr;
fog* FO_SFX = nullptr;
fire* FI_SFX = nullptr;
water* WA_SFX[2] = {};
rain* RA_SFX[2] = {};
snow* SN_SFX[2] = {};
thunder* TH_SFX[4] = {};

namespace {

using namespace data_files;

int yellow() { return makecol32(255, 255, 0); }

void loadingStep(const char* text, int y, int percent) {
  textout_ex(screen, font, text, 1, y, yellow(), -1);
  drawBar(percent, yellow(), SCREENX);
}

template <class T, int N>
void followHero(T* (&objects)[N]) {
  for (T* object : objects) {
    object->setCtrlXP(PL->getGlobXP());
    object->setCtrlYP(PL->getGlobYP());
  }
}

// Where every enemy starts until a stage gives it a start of its own.
const int BUILT_X = 0, BUILT_Y = 0;

// Slot 0 of a kind loads the sheet of the kind's row; the others borrow its frames.
template <class T, int N>
void buildKind(T* (&objects)[N]) {
  objects[0] = new T(T::ROW.sheet.path, BUILT_X, BUILT_Y, VSCR, 0, nullptr);
  for (int slot = 1; slot < N; ++slot) objects[slot] = new T("", BUILT_X, BUILT_Y, VSCR, slot, objects[0]);
  if (T::ROW.followsHero) followHero(objects);
}

// The prototype loads each effect into its slot, from slot 0; the others share the very
// same samples. A null effect ends the list.
template <class T, int N, class Effects>
void loadSharedSamples(T* (&objects)[N], const Effects& effects) {
  int slot = 0;
  for (const char* effect : effects) {
    if (!effect) break;
    objects[0]->loadSample(effectPath(effect), slot);
    for (int i = 1; i < N; ++i) objects[i]->assignSample(slot, objects[0]);
    ++slot;
  }
}

void buildHero() {
  PL = new player(sheets::PLAYER.path, 0, 0, VSCR);
  PL->setStageP(&STAGE);
  PL->setLivesP(&LIVES);
  PL->setScoreP(&SCORE);
  OSD = new osd(sheets::OSD.path, 0, 0, VSCR, 0, nullptr);
  OSD->setLivesP(&LIVES);
  OSD->setScoreP(&SCORE);
  OSD->setMagicpwP(PL->getMagicpwP());
  OSD->setMagicGaugeP(PL->getMagicGaugeP());
  OSD->setMinSecP(&MIN, &SEC);
  PL->setOSD(OSD);
}

void buildEnemies() {
  build_order::forEach([]<class T, int N>(T*(&objects)[N]) { buildKind(objects); });
}

// Frames a and b and the kind of each moving object slot; kind 2 (chests) has fixed frames.
struct mobile_slot {
  int a, b, kind;
};

const mobile_slot MOBILE_SLOTS[MOBILES] = {
    {44, 49, 2}, {0, 0, 2},   {0, 0, 2},   {0, 0, 2},   {0, 0, 2},   {0, 0, 2},   {0, 0, 2},   {0, 0, 2},
    {0, 0, 2},   {0, 0, 2},   {0, 0, 2},   {0, 0, 2},   {1, 1, 0},   {1, 1, 0},   {2, 2, 0},   {1, 1, 0},
    {3, 4, 1},   {3, 4, 1},   {3, 4, 1},   {5, 5, 0},   {5, 5, 0},   {5, 5, 0},   {23, 23, 0}, {23, 23, 0},
    {24, 24, 0}, {22, 22, 0}, {22, 22, 0}, {25, 25, 0}, {25, 25, 0}, {26, 26, 0},
};

void buildMobiles() {
  MOBILE = new mobile*[MOBILES];
  for (int slot = 0; slot < MOBILES; ++slot) {
    const mobile_slot& m = MOBILE_SLOTS[slot];
    MOBILE[slot] = new mobile(slot == 0 ? sheets::MOBILE.path : "", MOBILE_FRAMES, 0, 0, m.a, m.b, m.kind, VSCR, slot,
                              slot == 0 ? nullptr : MOBILE[0]);
  }
  for (int slot = 0; slot < BONUSES; ++slot) {
    MOBILE[slot]->setBonusSeqP(&BONUS_SEQ);
    MOBILE[slot]->setCtrlXP(PL->getGlobXP());
    MOBILE[slot]->setCtrlYP(PL->getGlobYP());
  }
}

void buildBonuses() {
  BONUSB[0] = new bonus(sheets::BONUS.path, 0, 0, VSCR, 0, 0, nullptr);
  for (int slot = 1; slot < BONUSES; ++slot) BONUSB[slot] = new bonus("", 0, 0, VSCR, 0, slot, BONUSB[0]);
  for (bonus*& vase : BVASE) vase = new bonus("", 0, 0, VSCR, 0, 1, BONUSB[0]);
  // The object in each odd slot is the content of the vase before it.
  for (int k = 0; k < VASES; k += 2) BVASE[k]->setInvaseP(BVASE[k + 1]);
  KEY = new bonus("", 0, 0, VSCR, 0, 1, BONUSB[0]);
  SHILD = new bonus("", 0, 0, VSCR, 0, 1, BONUSB[0]);
}

void followHeroScroll(map* layer, int speed) {
  layer->setCtrlXP(PL->getScrollXP());
  layer->setCtrlYP(PL->getScrollYP());
  layer->setSpeedX(speed);
  layer->setSpeedY(speed);
}

void buildMaps() {
  for (int s = 0; s < STAGES; ++s) {
    const stageFolder dir(s);
    using namespace stage_files;
    char names[11][320];
    const char* const files[11] = {BACK_TILES, BACK_MAP, MAIN_TILES, MAIN_MAP,  PLATFORM_MAP, PLATFORM_PROFILES,
                                   STAIR_MAP,  WALL_MAP, WALL_FACES, TOP_TILES, TOP_MAP};
    for (int i = 0; i < 11; ++i) snprintf(names[i], sizeof names[i], "%s/%s", static_cast<const char*>(dir), files[i]);
    MAP0[s] = new map(names[0], names[1], VSCR, false, "", "", "", "", "", false);
    followHeroScroll(MAP0[s], 1);
    MAP1[s] = new map(names[2], names[3], VSCR, false, names[4], names[5], names[6], names[7], names[8], true);
    followHeroScroll(MAP1[s], 2);
    MAP1[s]->setMobileP(MOBILE, MOBILES);
    MAPH[s] = new map(names[9], names[10], VSCR, true, "", "", "", "", "", false);
    followHeroScroll(MAPH[s], 2);
    MAP1[s]->requireStageLayer(names[3], G_RESX, G_RESY, nullptr);
    MAP0[s]->requireStageLayer(names[1], G_RESX, G_RESY, MAP1[s]);
    MAPH[s]->requireStageLayer(names[10], G_RESX, G_RESY, MAP1[s]);
    // Checked whole now; cut again when the stage is played (holdStageTiles). Released at
    // once, so that the next stage's tiles take the same memory.
    for (map* layer : {MAP0[s], MAP1[s], MAPH[s]}) layer->releaseTiles();
  }
}

template <class T>
T* followingHero(T* effect) {
  effect->setCtrlXP(PL->getGlobXP());
  effect->setCtrlYP(PL->getGlobYP());
  return effect;
}

void buildEffects() {
  FL_SFX = new flash(5570, 520, VSCR, 0, nullptr);
  FL_SFX->loadSample(effectPath(fx::THUNDER), 0);
  followingHero(FL_SFX);
  FO_SFX = followingHero(new fog(2300, 448, VSCR, 0, nullptr));
  FI_SFX = followingHero(new fire(2300, 448, VSCR, 0, nullptr));
  for (water*& w : WA_SFX) w = followingHero(new water(2300, 448, VSCR, 0, nullptr));
  RA_SFX[0] = followingHero(new rain(2300, 400, VSCR, 0, nullptr));
  RA_SFX[1] = followingHero(new rain(2300, 80, VSCR, 0, nullptr));
  SN_SFX[0] = followingHero(new snow(2300, 500, VSCR, 0, nullptr));
  SN_SFX[1] = followingHero(new snow(2300, 200, VSCR, 0, nullptr));
  for (thunder*& t : TH_SFX) t = followingHero(new thunder(2300, 448, VSCR, 0, nullptr));
}

void loadHeroSamples() {
  for (int slot = 0; slot < player::N_SAMPLES; ++slot) PL->loadSample(effectPath(player::SOUNDS[slot]), slot);
}

void loadSamples() {
  loadHeroSamples();
  update_order::forEach([]<class T, int N>(T*(&objects)[N]) { loadSharedSamples(objects, T::ROW.sounds); });
  // Every item breaks with the chest's chop: the first container loads it, the rest share it.
  BONUSB[0]->loadSample(effectPath(fx::CHOP), 0);
  forEachItem([](bonus* item) {
    if (item != BONUSB[0]) item->assignSample(0, BONUSB[0]);
  });
}

void loadMusic() {
  for (int s = 0; s < STAGES; ++s) music[s] = requireMidi(songPath(STAGE_SONGS[s]));
}

// The intro, the title and the stage map load their own pictures and sounds each time they
// show; loading each once here stops start-up on a damaged one, not a game in its middle.
void tryScreenFiles() {
  for (const picture_file& picture :
       {pictures::INTRO, pictures::TITLE, pictures::CURSOR, pictures::STAGE_MAP, pictures::STAGE_MARK})
    destroy_bitmap(requireBitmap(picture));
  destroy_midi(requireMidi(songPath(TITLE_SONG)));
  destroy_sample(requireSample(effectPath(fx::STAGE_MAP)));
}

}  // namespace

void initObjects() {
  drawBar(0, yellow(), SCREENX);
  BITMAP* background = requireBitmap(pictures::LOADING);
  stretch_blit(background, screen, 0, 0, 640, 480, 0, 0, SCREENX, SCREENY);
  loadingStep("Loading Objects ...", 24, 5);
  buildHero();
  buildEnemies();
  buildMobiles();
  buildBonuses();
  loadingStep("Loading Graphic ...", 36, 40);
  buildMaps();
  loadingStep("Loading Special FX ...", 48, 80);
  buildEffects();
  loadingStep("Loading Sounds ...", 60, 90);
  loadSamples();
  loadMusic();
  tryScreenFiles();
  drawBar(100, yellow(), SCREENX);
  destroy_bitmap(background);
}

void holdStageTiles(int stage) {
  // Which stage holds its tiles is the layers' own to know: the others let theirs go (a no-op
  // when they hold none), and this one cuts its own only when it does not hold them yet.
  for (int s = 0; s < STAGES; ++s)
    if (s != stage)
      for (map* layer : {MAP0[s], MAP1[s], MAPH[s]}) layer->releaseTiles();
  for (map* layer : {MAP0[stage], MAP1[stage], MAPH[stage]}) layer->holdTiles();
}

void startEverySpriteAsNew() {
  PL->startAsNew();
  PL->startGame();
  for (int i = 0; i < PL->getNWeapon(); ++i) PL->getWeapon(i)->startAsNew();
  PL->getMagic()->startAsNew();
  OSD->startAsNew();
  forEveryEnemyKind([](auto& kind) {
    for (auto* e : kind) {
      e->startAsNew();
      // A kind switched on before its stage sets its start stands at the start it was built
      // with, not at one an earlier game gave it.
      e->setStartX(BUILT_X);
      e->setStartY(BUILT_Y);
      // What a kind keeps from one try to the next starts over with the game.
      if constexpr (requires { e->startGame(); }) e->startGame();
      for (int i = 0; i < e->getNBullet(); ++i) e->getBullet(i)->startAsNew();
    }
  });
  for (int i = 0; i < MOBILES; ++i) MOBILE[i]->startAsNew();
  forEachItem([](bonus* item) { item->startAsNew(); });
  FO_SFX->startGame();
  for (water* surface : WA_SFX) surface->startGame();
}
