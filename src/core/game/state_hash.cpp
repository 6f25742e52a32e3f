/*
 * Folds the play state into one 32-bit number for each of seven parts. Six part functions start a
 * fresh folding and feed it values in a fixed order, with addSprite for what drawn objects share;
 * the random stream's state goes in as it is. hashState collects the results, and two hashes are
 * compared part by part. The numbers depend on which values are fed and in what order, so a change
 * to either makes them disagree with hashes taken before it.
 */
#include "core/game/state_hash.h"

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/frame_input.h"
#include "core/game/roster.h"
#include "core/shell/assists.h"
#include "hero/bonus.h"
#include "hero/magic.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "world/mobile.h"

// Indexed by state_part, so the names must keep the order of that enum.
const char* const STATE_PART_NAMES[STATE_PARTS] = {"hero",      "enemies", "bullets", "bonuses",
                                                   "platforms", "flow",    "random"};

bool state_hash::operator==(const state_hash& other) const { return firstDifference(other) == STATE_PARTS; }

int state_hash::firstDifference(const state_hash& other) const {
  // Parts are compared in enum order, so when several differ the lowest is reported: the hero
  // before the enemies.
  for (int p = 0; p < STATE_PARTS; ++p)
    if (part[p] != other.part[p]) return p;
  return STATE_PARTS;
}

namespace {

// FNV-1a over 32-bit values.
class folding {
 public:
  // Folds the low 32 bits of v, lowest byte first. Higher bits are dropped, so 0 and 4294967296
  // fold alike; -1 folds as four bytes of 0xFF.
  void add(int64_t v) {
    for (int b = 0; b < 4; ++b) {
      value ^= static_cast<uint32_t>(v >> (8 * b)) & 0xFFu;
      value *= 16777619u;
    }
  }
  uint32_t value = 2166136261u;
};

// What every drawn object shares: anchor, pose, facing and the timers that pace it.
void addSprite(folding& f, const sprite& s) {
  f.add(s.worldX);
  f.add(s.worldY);
  f.add(s.actFrame);
  f.add(s.flip);
  for (int t = 0; t < s.nTimers; ++t) f.add(s.timers[t].phase());
}

uint32_t heroPart() {
  folding f;
  addSprite(f, *PL);
  f.add(PL->getDress());
  f.add(PL->getActWeapon());
  f.add(PL->getShild());
  f.add(PL->getPowerUp());
  f.add(PL->getKeyTaked());
  f.add(PL->getReadyGo());
  f.add(PL->isHittable());
  f.add(*PL->getMagicGaugeP());
  // Only a game with spare armour has a spare hit to keep, and only a mending one a wait, so
  // the hashes of one without them are as they were before the assist.
  if (ASSISTS.spareArmour != spare_armour::OFF) f.add(spareHitLeft());
  if (ASSISTS.spareArmour == spare_armour::MENDS) f.add(spareMendFramesLeft());
  for (int i = 0; i < PL->getNWeapon(); ++i) {
    const weapon* w = PL->getWeapon(i);
    // The flag goes in for an idle weapon too, but its sprite does not, so values left over from
    // an earlier throw cannot make two states differ. Enemies, bullets, items and platforms follow
    // the same rule.
    f.add(w->isFired());
    if (w->isFired()) addSprite(f, *w);
  }
  addSprite(f, *PL->getMagic());
  return f.value;
}

uint32_t enemyPart() {
  folding f;
  forEveryEnemyKind([&](auto& kind) {
    for (auto* e : kind) {
      f.add(e->isActive());
      if (!e->isActive()) continue;
      addSprite(f, *e);
      f.add(e->getEnergy());
      f.add(e->canHit());
      f.add(e->isHittable());
      f.add(e->isHitted());
      f.add(e->getHaveVase());
    }
  });
  return f.value;
}

uint32_t bulletPart() {
  folding f;
  forEveryEnemyKind([&](auto& kind) {
    // The owner's isActive is not asked, so a bullet still in flight counts after its enemy is
    // off.
    for (auto* e : kind)
      for (int i = 0; i < e->getNBullet(); ++i) {
        const bullet* b = e->getBullet(i);
        f.add(b->isFired());
        if (!b->isFired()) continue;
        addSprite(f, *b);
        f.add(b->getDX());
        f.add(b->getDY());
      }
  });
  return f.value;
}

void addItem(folding& f, const bonus& b) {
  f.add(b.isActive());
  if (!b.isActive()) return;
  addSprite(f, b);
  f.add(b.getType());
  f.add(b.isTaked());
  f.add(b.isTakeble());
  f.add(b.isAttached());
}

uint32_t bonusPart() {
  folding f;
  forEachItem([&f](const bonus* item) { addItem(f, *item); });
  return f.value;
}

uint32_t platformPart() {
  folding f;
  for (int i = 0; i < MOBILES; ++i) {
    const mobile& m = *MOBILE[i];
    f.add(m.isActive());
    if (!m.isActive()) continue;
    addSprite(f, m);
    f.add(m.getEnergy());
    f.add(m.isDone());
    f.add(m.isHittable());
  }
  return f.value;
}

uint32_t flowPart() {
  folding f;
  for (int v : {STAGE, LIVES, SCORE, READY_GO, BONUS_SEQ, MIN, SEC, CKPOINT, RESTART_X, RESTART_Y}) f.add(v);
  // The time since TIME_MS, not the clock itself, so that runs begun at different clock readings
  // can agree.
  f.add(playClock() - TIME_MS);
  f.add(TIMEOVER);
  f.add(RETIME);
  f.add(GAME_CLEARED);
  return f.value;
}

}  // namespace

state_hash hashState() {
  state_hash h;
  h.part[HERO_PART] = heroPart();
  h.part[ENEMY_PART] = enemyPart();
  h.part[BULLET_PART] = bulletPart();
  h.part[BONUS_PART] = bonusPart();
  h.part[PLATFORM_PART] = platformPart();
  h.part[FLOW_PART] = flowPart();
  h.part[RANDOM_PART] = playRandomState();
  return h;
}
