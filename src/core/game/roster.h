// Every game object, created once at start-up by initObjects and never destroyed.
#pragma once
#include <allegro.h>

#include "core/game/stages.h"
#include "enemies/roster.h"

class player;
class osd;
class mobile;
class bonus;
class map;
class flash;
class fog;
class fire;
class water;
class rain;
class snow;
class thunder;

const int MOBILES = 30;
// The first CHESTS moving objects are chests, each with its bonus container; the rest are
// platforms.
const int CHESTS = 12;
const int BONUSES = CHESTS;
const int VASES = 8;

extern player* PL;
extern osd* OSD;
extern mobile** MOBILE;
extern bonus* BONUSB[BONUSES];
extern bonus* BVASE[VASES];
extern bonus* KEY;
extern bonus* SHILD;
extern map* MAP0[STAGES];
extern map* MAP1[STAGES];
extern map* MAPH[STAGES];
extern flash* FL_SFX;
extern fog* FO_SFX;
extern fire* FI_SFX;
extern water* WA_SFX[2];
extern rain* RA_SFX[2];
extern snow* SN_SFX[2];
extern thunder* TH_SFX[4];

// Every item, in the one order that the state hash, the game start and stage placement walk
// them: the chests' containers, the vases and their contents, the key, the shield.
template <class F>
void forEachItem(F&& visit) {
  for (bonus* container : BONUSB) visit(container);
  for (bonus* vase : BVASE) visit(vase);
  visit(KEY);
  visit(SHILD);
}

// Loading screen, every resource, every object.
void initObjects();
// The tile pictures of the stage's three layers, cut from their sheets, and those of the
// stage held before given back: only the stage played keeps its pictures in memory.
void holdStageTiles(int stage);
// Every drawn object as the program's first game has it: timers, screen places, enemy
// starts, and what the hero and the kinds keep from one try to the next. A game start must
// not depend on earlier play.
void startEverySpriteAsNew();
