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

const int N_BL = 7, N_ZO = 10, N_SK = 8, N_VO = 1, N_RV = 3, N_RK = 1, N_P2 = 7, N_GO = 12,
          N_BA = 8, N_GI = 6, N_FW = 10, N_IN = 5, N_FG = 6, N_CL = 8, N_TU = 4, N_LD = 6,
          N_BC = 2, N_PO = 4;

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

// The enemies' part of the sprite layer: every kind in drawing order, each over its
// slots from 0 upward, with the front layer's scroll.
void drawEnemies(int scrollX, int scrollY);
