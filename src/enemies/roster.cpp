#include "enemies/roster.h"

blade* BL[N_BL];
zombie* ZO[N_ZO];
skeleton* SK[N_SK];
volture* VO[N_VO];
red_vexmire* RV[N_RV];
red_vexmire_king* RK[N_RK];
plant_mk2* P2[N_P2];
ghost* GO[N_GO];
bat* BA[N_BA];
giant* GI[N_GI];
firewall* FW[N_FW];
insect* IN[N_IN];
fire_grizzly* FG[N_FG];
clam* CL[N_CL];
turtle* TU[N_TU];
little_devil* LD[N_LD];
big_crab* BC[N_BC];
pork* PO[N_PO];

namespace {
template <class K, int N>
void drawKind(K* (&kind)[N], int scrollX, int scrollY) {
  for (K* e : kind) e->drawSprite(scrollX, scrollY);
}
}  // namespace

void drawEnemies(int scrollX, int scrollY) {
  drawKind(BL, scrollX, scrollY);
  drawKind(ZO, scrollX, scrollY);
  drawKind(SK, scrollX, scrollY);
  drawKind(VO, scrollX, scrollY);
  drawKind(RV, scrollX, scrollY);
  drawKind(RK, scrollX, scrollY);
  drawKind(P2, scrollX, scrollY);
  drawKind(GO, scrollX, scrollY);
  drawKind(BA, scrollX, scrollY);
  drawKind(GI, scrollX, scrollY);
  drawKind(FW, scrollX, scrollY);
  drawKind(IN, scrollX, scrollY);
  drawKind(FG, scrollX, scrollY);
  drawKind(CL, scrollX, scrollY);
  drawKind(TU, scrollX, scrollY);
  drawKind(LD, scrollX, scrollY);
  drawKind(BC, scrollX, scrollY);
  drawKind(PO, scrollX, scrollY);
}
