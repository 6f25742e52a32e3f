/*
 * Sets up a stage from its row in STAGE_PLANS. placeStage runs the steps in order: startClock must
 * come before resetPlayer, because it picks RESTART_X and RESTART_Y from CKPOINT. Enemies,
 * platforms and effects live in fixed slots shared by all stages, so their steps also switch off
 * what the plan does not use; otherwise objects of the previous stage would stay on.
 */
#include "core/game/placement.h"

#include "core/base/globals.h"
#include "core/game/roster.h"
#include "core/game/stage_plans.h"
#include "effects/effects.h"
#include "hero/bonus.h"
#include "hero/player.h"
#include "world/mobile.h"

namespace {

// A kind's own start values beyond the position, for the kinds that take any.
template <class T>
void applyExtras(T* e, const enemy_spot& s) {
  // The test is settled at compile time: for a kind without setSpotValues this does nothing, and
  // a, b and c of its spots go unused.
  if constexpr (requires { e->setSpotValues(s.a, s.b, s.c); }) e->setSpotValues(s.a, s.b, s.c);
}

template <class T>
void setStart(T* e, const enemy_spot& s) {
  e->setStartX(s.x);
  e->setStartY(s.y);
  applyExtras(e, s);
}

template <class T, int N>
void switchAllOff(T* (&objects)[N]) {
  for (T* e : objects) e->resetObj(false);
}

template <class T, int N>
void switchOffUnused(T* (&objects)[N], const kind_plan& plan) {
  // With N = 4 and spots in slots 0 and 2, slots 1 and 3 are switched off. A spot's slot must be
  // from 0 to N - 1, since it indexes the array directly.
  bool used[N] = {};
  for (int i = 0; i < plan.count; ++i) used[plan.spots[i].slot] = true;
  for (int slot = 0; slot < N; ++slot)
    if (!used[slot]) objects[slot]->resetObj(false);
}

template <class T>
void placeSpot(T* e, const enemy_spot& s, placing how) {
  // The cases differ in whether the start values are given before resetObj(true), after it, or
  // between two calls of it. ALL_OFF_FIRST shares the first case because its extra step is done
  // once for the whole kind, in placeKind.
  switch (how) {
    case placing::SET_THEN_ON:
    case placing::ALL_OFF_FIRST:
      setStart(e, s);
      e->resetObj(true);
      break;
    case placing::ON_THEN_SET:
      e->resetObj(true);
      setStart(e, s);
      break;
    case placing::ON_SET_ON:
      e->resetObj(true);
      setStart(e, s);
      e->resetObj(true);
      break;
    case placing::ON_RANGE_PLACE:
      e->resetObj(true);
      // Here the position is written straight through the pointers after the reset. setStartX and
      // setStartY are not called, so this case gives the object no new start position.
      applyExtras(e, s);
      *e->getPosXP() = s.x;
      *e->getPosYP() = s.y;
      break;
  }
}

template <class T, int N>
void placeKind(T* (&objects)[N], const kind_plan* plan) {
  // A null plan means that the stage does not use this kind.
  if (!plan) {
    switchAllOff(objects);
    return;
  }
  if (plan->how == placing::ALL_OFF_FIRST) switchAllOff(objects);
  for (int i = 0; i < plan->count; ++i) placeSpot(objects[plan->spots[i].slot], plan->spots[i], plan->how);
  switchOffUnused(objects, *plan);
}

const kind_plan* planFor(const stage_plan& stage, const roster_row& kind) {
  // Kinds are matched by the address of their row, so a plan has to point at the kind's own ROW; a
  // copy with equal values would not be found.
  for (int i = 0; i < stage.enemyKinds; ++i)
    if (stage.enemies[i].kind == &kind) return &stage.enemies[i];
  return nullptr;
}

void placeEnemies(const stage_plan& stage) {
  update_order::forEach([&stage]<class K, int N>(K*(&objects)[N]) { placeKind(objects, planFor(stage, K::ROW)); });
  // Every stage's king drops the exit key; it is switched on again holding it.
  red_vexmire_king* king = ENEMIES<red_vexmire_king>[0];
  king->setExitKeyP(KEY);
  // Asked again so that in a stage without the king he stays off, although he has been given the
  // key.
  if (planFor(stage, red_vexmire_king::ROW)) king->resetObj(true);
}

void setPlatformValues(mobile* m, const platform_spot& p) {
  m->setStartX(p.x);
  m->setStartY(p.y);
  // Slots below BONUSES take a displacement, the others frames, a type and perhaps a vertical
  // range. A maxY of 0 means no range is given, and the object keeps the one it had.
  if (p.slot < BONUSES) {
    m->setDisX(p.disX);
    m->setDisY(p.disY);
  } else {
    m->setStartFrame(p.startFrame);
    m->setEndFrame(p.endFrame);
    m->setType(p.type);
    if (p.maxY != 0) {
      m->setMinY(p.minY);
      m->setMaxY(p.maxY);
    }
  }
  m->setFGround(!p.behind);
}

void placePlatforms(const stage_plan& stage) {
  for (const platform_group& group : stage.platforms)
    for (int i = 0; i < group.count; ++i) setPlatformValues(MOBILE[group.spots[i].slot], group.spots[i]);
  // Everything goes off only after all values are set, and then the groups marked on are switched
  // on. A group not marked on therefore has its values in place but stays off.
  for (int slot = 0; slot < MOBILES; ++slot) MOBILE[slot]->resetObj(false);
  for (const platform_group& group : stage.platforms)
    if (group.on)
      for (int i = 0; i < group.count; ++i) MOBILE[group.spots[i].slot]->resetObj(true);
}

const effect_spot* effectFor(const stage_plan& stage, effect_slot slot) {
  for (int i = 0; i < stage.effectCount; ++i)
    if (stage.effects[i].slot == slot) return &stage.effects[i];
  return nullptr;
}

template <class T>
void setEffectStart(T* e, const effect_spot& s) {
  e->setStartX(s.x);
  e->setStartY(s.y);
}

// Switching on resets an effect's own values, so they are given afterwards.
void applyEffectValues(water* w, const effect_spot& s) {
  // A field equal to KEEP leaves the value the effect has after resetSFX(true).
  if (s.scrollSpeed != KEEP) w->setScrollSpeed(s.scrollSpeed);
  if (s.waveSpeed != KEEP) w->setWaveSpeed(s.waveSpeed);
  if (s.waterLen != KEEP) w->setWaterLen(s.waterLen);
  if (s.alpha != KEEP) w->setAlpha(s.alpha);
}
void applyEffectValues(thunder* t, const effect_spot& s) {
  if (s.deep != KEEP) t->setDeep(s.deep);
}
void applyEffectValues(fire* f, const effect_spot& s) {
  if (s.power != KEEP) f->setPower(s.power);
  // Unlike the power, the fade has no KEEP and is given each time.
  f->setFade(s.fade);
}
// Fallback for effects without values of their own. Overload resolution prefers the plain
// functions above for water, thunder and fire, so they must match the pointer type exactly or this
// empty one is taken instead.
template <class T>
void applyEffectValues(T*, const effect_spot&) {}

template <class T>
void placeEffect(T* e, const effect_spot* s) {
  if (!s) {
    e->resetSFX(false);
    return;
  }
  setEffectStart(e, *s);
  e->resetSFX(true);
  applyEffectValues(e, *s);
}

// Rain and snow have a back (0) and a front (1) object.
template <class T>
void placeLayeredEffect(T* e, const effect_spot* s, int layer) {
  if (!s) {
    e->resetSFX(false, layer);
    return;
  }
  setEffectStart(e, *s);
  e->resetSFX(true, layer);
}

void placeEffects(const stage_plan& stage) {
  placeEffect(FL_SFX, effectFor(stage, FLASH));
  placeEffect(FO_SFX, effectFor(stage, FOG));
  placeEffect(FI_SFX, effectFor(stage, FIRE));
  placeEffect(WA_SFX[0], effectFor(stage, WATER_0));
  placeEffect(WA_SFX[1], effectFor(stage, WATER_1));
  placeLayeredEffect(RA_SFX[0], effectFor(stage, RAIN_0), 0);
  placeLayeredEffect(RA_SFX[1], effectFor(stage, RAIN_1), 1);
  placeLayeredEffect(SN_SFX[0], effectFor(stage, SNOW_0), 0);
  placeLayeredEffect(SN_SFX[1], effectFor(stage, SNOW_1), 1);
  // The sum relies on the four thunder slots being consecutive in effect_slot, in the order of
  // TH_SFX.
  for (int t = 0; t < 4; ++t) placeEffect(TH_SFX[t], effectFor(stage, effect_slot(THUNDER_0 + t)));
}

template <class T, int N>
void giveMap(T* (&objects)[N], map* front) {
  for (T* e : objects) e->setPlatformMap(front);
}

void switchBonusesOff() {
  forEachItem([](bonus* item) { item->resetObj(false, 0); });
}

void placeHero() {
  PL->setPlatformMap(MAP1[STAGE]);
  PL->setHightMap(MAPH[STAGE]);
  PL->setBackgroundMap(MAP0[STAGE]);
  PL->calcMax();
  PL->setShildP(SHILD);
}

void startClock(const stage_rules& rules) {
  const bool fromStart = CKPOINT == 0;
  RESTART_X = fromStart ? rules.startX : rules.restartX;
  RESTART_Y = fromStart ? rules.startY : rules.restartY;
  const clock_time time = fromStart ? rules.startTime : rules.restartTime;
  MIN = time.min;
  SEC = time.sec;
  // True only for a try from the stage's start, so the checkpoint can set the clock once; a try
  // that begins at the checkpoint already has its restartTime and must not get more by passing it
  // again.
  RETIME = fromStart;
}

void giveGroundWalkersTheMap(map* front) {
  update_order::forEach([front]<class T, int N>(T*(&objects)[N]) {
    if (T::ROW.needsMap) giveMap(objects, front);
  });
}

// Items fall and land on the main layer as well.
void giveItemsTheMap(map* front) {
  forEachItem([front](bonus* item) { item->setPlatformMap(front); });
}

}  // namespace

void placeStage() {
  BONUS_SEQ = 0;
  TIMEOVER = false;
  // No stage has that number: nothing to place, and no maps to index.
  const bool known = STAGE >= 0 && STAGE < STAGES;
  // Done only for a known stage because placeHero indexes the map arrays with STAGE. The items are
  // switched off either way.
  if (known) placeHero();
  switchBonusesOff();
  if (!known) return;
  holdStageTiles(STAGE);
  const stage_plan& stage = STAGE_PLANS[STAGE];
  startClock(STAGE_RULES[STAGE]);
  PL->resetPlayer(RESTART_X, RESTART_Y, false);
  placeEnemies(stage);
  for (bonus* v : BVASE) v->resetObj(false, 0);
  placePlatforms(stage);
  placeEffects(stage);
  giveGroundWalkersTheMap(MAP1[STAGE]);
  giveItemsTheMap(MAP1[STAGE]);
}
