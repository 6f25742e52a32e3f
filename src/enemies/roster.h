// The enemies of the roster: one global array per kind with its fixed count. The arrays
// are filled once at start-up (initObjects) and never change; every pass runs over
// exactly these counts.
#pragma once
#include "enemies/bat.h"
#include "enemies/big_crab.h"
#include "enemies/blade.h"
#include "enemies/clam.h"
#include "enemies/fire_grizzly.h"
#include "enemies/firewall.h"
#include "enemies/ghost.h"
#include "enemies/giant.h"
#include "enemies/insect.h"
#include "enemies/little_devil.h"
#include "enemies/plant_mk2.h"
#include "enemies/pork.h"
#include "enemies/red_vexmire.h"
#include "enemies/red_vexmire_king.h"
#include "enemies/skeleton.h"
#include "enemies/turtle.h"
#include "enemies/volture.h"
#include "enemies/zombie.h"

// The counts are the kinds' own (each kind's ROW).
const int N_BL = blade::ROW.count;
const int N_ZO = zombie::ROW.count;
const int N_SK = skeleton::ROW.count;
const int N_VO = volture::ROW.count;
const int N_RV = red_vexmire::ROW.count;
const int N_RK = red_vexmire_king::ROW.count;
const int N_P2 = plant_mk2::ROW.count;
const int N_GO = ghost::ROW.count;
const int N_BA = bat::ROW.count;
const int N_GI = giant::ROW.count;
const int N_FW = firewall::ROW.count;
const int N_IN = insect::ROW.count;
const int N_FG = fire_grizzly::ROW.count;
const int N_CL = clam::ROW.count;
const int N_TU = turtle::ROW.count;
const int N_LD = little_devil::ROW.count;
const int N_BC = big_crab::ROW.count;
const int N_PO = pork::ROW.count;

extern blade* BL[N_BL];
extern zombie* ZO[N_ZO];
extern skeleton* SK[N_SK];
extern volture* VO[N_VO];
extern red_vexmire* RV[N_RV];
extern red_vexmire_king* RK[N_RK];
extern plant_mk2* P2[N_P2];
extern ghost* GO[N_GO];
extern bat* BA[N_BA];
extern giant* GI[N_GI];
extern firewall* FW[N_FW];
extern insect* IN[N_IN];
extern fire_grizzly* FG[N_FG];
extern clam* CL[N_CL];
extern turtle* TU[N_TU];
extern little_devil* LD[N_LD];
extern big_crab* BC[N_BC];
extern pork* PO[N_PO];

// Calls f with every kind's array, in the order of the update pass (which the random
// draws of the kinds' moves follow, so it must stay).
template <class F>
void forEachKind(F&& f) {
  f(ZO), f(SK), f(VO), f(BL), f(RV), f(RK), f(P2), f(GO), f(BA);
  f(GI), f(FW), f(IN), f(FG), f(CL), f(TU), f(LD), f(BC), f(PO);
}

// The enemies' part of the sprite layer: every kind in drawing order, each over its
// slots from 0 upward, with the front layer's scroll.
void drawEnemies(int scrollX, int scrollY);

// Calls `visit` with each kind's array in the enemy pass's order, for the code that treats
// every enemy alike (timers at a game start, the state hash).
template <class Visit>
void forEveryEnemyKind(Visit visit) {
  visit(ZO);
  visit(SK);
  visit(VO);
  visit(BL);
  visit(RV);
  visit(RK);
  visit(P2);
  visit(GO);
  visit(BA);
  visit(GI);
  visit(FW);
  visit(IN);
  visit(FG);
  visit(CL);
  visit(TU);
  visit(LD);
  visit(BC);
  visit(PO);
}
