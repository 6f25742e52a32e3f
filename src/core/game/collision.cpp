#include "core/game/collision.h"

#include "core/base/globals.h"
#include "core/base/hittest.h"
#include "core/game/roster.h"
#include "hero/bonus.h"
#include "hero/magic.h"
#include "hero/pickups.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "world/mobile.h"

namespace {


// The trims of the tests that are not a kind's own (a kind's are in its row's `contact`).
const mask_test CHEST_TEST = {4, 4, 2};
const mask_test MAGIC_CHEST = {6, 6, 3};
const mask_test SHIELD_TEST = {3, 0, 0};
const mask_test BULLET_TEST = {4, 0, 0};

bool heroCanBeHurt() { return PL->isHittable() && !PL->isGold() && !PL->isMagicFire(); }

// Enemies and moving objects are tested at their drawn position with the mask of their frame.
template <class T>
bool weaponTouches(weapon* w, T& target, const mask_test& t) {
  return hitTestFast8(w->getActFrameColP(), target.getActFrameColP(), w->getX(), w->getY(), target.getPosX(),
                      target.getPosY(), t.step, t.x, t.y, false);
}

template <class T>
bool magicTouches(magic* m, int part, T& target, const mask_test& t) {
  // A part that is off strikes nothing from where it was.
  if (!m->canSpriteStrike(part)) return false;
  return hitTestFast8(m->getActFrameColP(part), target.getActFrameColP(), m->getX(part), m->getY(part),
                      target.getPosX(), target.getPosY(), t.step, t.x, t.y, false);
}

template <class T>
bool heroTouches(T& e, const mask_test& t) {
  return hitTestFast8(PL->getActFrameColP(false), e.getActFrameColP(), PL->getX(), PL->getY(), e.getPosX(), e.getPosY(),
                      t.step, t.x, t.y, false);
}

bool bulletTouchesHero(bullet* b, bool shieldMask, const mask_test& t) {
  return hitTestFast8(b->getActFrameColP(), PL->getActFrameColP(shieldMask), b->getX(), b->getY(), PL->getX(),
                      PL->getY(), t.step, t.x, t.y, false);
}

// A registered strike on an enemy is paid at once, before the enemy handles it.
template <class K>
void strike(K& e) {
  e.setHitted(true);
  SCORE += e.getScore();
}

bool hittable(const enemy& e) { return e.isHittable() && e.isActive(); }

// What the kind's row says a weapon does to the first object of the kind that it touches
// and that it may meet at all; false when it touches none.
template <class K, int N>
bool weaponAgainst(weapon* w, K* (&kind)[N]) {
  constexpr contact_rules rules = K::ROW.contact;
  for (K* e : kind) {
    bool candidate = hittable(*e);
    if constexpr (rules.weapon == weapon_meets::STOP) candidate = e->isActive();
    if constexpr (rules.weapon == weapon_meets::STRIKE_UNLESS_HARD || rules.weapon == weapon_meets::ARMOUR)
      candidate = e->isActive() && (e->isHittable() || e->isHard());
    if (!candidate || !weaponTouches(w, *e, rules.weaponTest)) continue;
    bool bounces = rules.weapon == weapon_meets::STOP || rules.weapon == weapon_meets::ARMOUR;
    if constexpr (rules.weapon == weapon_meets::STRIKE_UNLESS_HARD) bounces = e->isHard();
    if (bounces) {
      w->hitHard();
      return true;
    }
    strike(*e);
    if (rules.sparks)
      w->hitSoft();
    else
      w->hit(1);
    return true;
  }
  return false;
}

// A chest is tested with the given trim; a platform with the hit insets of its frame.
mask_test mobileTest(int slot, const mask_test& chestTest) {
  const mobile* m = MOBILE[slot];
  return slot < CHESTS ? chestTest : mask_test{4, m->getHHit(), m->getVHit()};
}

bool weaponAgainstMobiles(weapon* w) {
  for (int j = 0; j < MOBILES; ++j) {
    mobile* m = MOBILE[j];
    if (!m->isHittable() || !m->isActive() || !weaponTouches(w, *m, mobileTest(j, CHEST_TEST))) continue;
    if (j < CHESTS) {
      w->hitSoft();
      strikeChest(*m, *BONUSB[j], *PL);
    } else {
      w->hitHard();
    }
    return true;
  }
  return false;
}

bool weaponStrikes(weapon* w) {
  return strike_order::any([w](auto& kind) { return weaponAgainst(w, kind); }) || weaponAgainstMobiles(w);
}

// The magic's parts are tried on each hittable object in turn; the part that struck shows
// its spark where the kind's row asks for one. The magic does not ask whether it is hard.
template <class K, int N>
bool magicAgainst(magic* m, K* (&kind)[N]) {
  constexpr contact_rules rules = K::ROW.contact;
  if (rules.magicPasses) return false;
  for (K* e : kind) {
    if (!hittable(*e)) continue;
    for (int k = 0; k < PL->getNMagic(); ++k) {
      if (!magicTouches(m, k, *e, rules.magicTest)) continue;
      strike(*e);
      if (rules.sparks) m->hitSoft(k);
      return true;
    }
  }
  return false;
}

bool magicAgainstMobiles(magic* m) {
  for (int j = 0; j < MOBILES; ++j) {
    mobile* obj = MOBILE[j];
    if (!obj->isHittable() || !obj->isActive()) continue;
    const mask_test t = mobileTest(j, MAGIC_CHEST);
    for (int k = 0; k < PL->getNMagic(); ++k) {
      if (!magicTouches(m, k, *obj, t)) continue;
      if (j < CHESTS) {
        m->hitSoft(k);
        strikeChest(*obj, *BONUSB[j], *PL);
      } else {
        m->hitHard(k);
      }
      return true;
    }
  }
  return false;
}

// Each contact registers the hurt again; the pass does not stop at the first.
template <class K, int N>
void contactsWith(K* (&kind)[N]) {
  constexpr contact_rules rules = K::ROW.contact;
  for (K* e : kind) {
    const bool hurts = e->isActive() && (rules.hurtsWhileActive || e->canHit());
    if (hurts && heroTouches(*e, rules.touchTest)) PL->takeHit();
  }
}

// The first flying, harmful bullet of the kind that touches the hero (or his shield) is
// removed, and `onTouch` tells the hero. A kind without bullets has none to try.
template <class K, int N, class OnTouch>
bool bulletsAgainstHero(K* (&kind)[N], bool shieldMask, const mask_test& t, OnTouch onTouch) {
  for (K* e : kind)
    for (int i = 0; i < e->getNBullet(); ++i) {
      bullet* b = e->getBullet(i);
      if (!b->isFired() || !b->canHit() || !bulletTouchesHero(b, shieldMask, t)) continue;
      onTouch();
      b->hit();
      return true;
    }
  return false;
}

}  // namespace

void collisionPlayerBonus() { pickUpBonuses(*PL, BONUSB, BONUSES, BVASE, VASES, *SHILD, *KEY); }

void collisionShildBullets() {
  if (!PL->getShild() || !heroCanBeHurt()) return;
  const auto block = [] { PL->setShildHit(true); };
  strike_order::any([&](auto& kind) { return bulletsAgainstHero(kind, true, SHIELD_TEST, block); });
}

// At most one weapon strike a frame: the first weapon that touches anything ends the pass.
void collisionWeaponEnemies() {
  for (int i = 0; i < PL->getNWeapon(); ++i) {
    weapon* w = PL->getWeapon(i);
    if (w->isFired() && w->canHit() && weaponStrikes(w)) return;
  }
}

void collisionMagicEnemies() {
  magic* m = PL->getMagic();
  if (!m->isFired() || !m->canHit()) return;
  strike_order::any([m](auto& kind) { return magicAgainst(m, kind); }) || magicAgainstMobiles(m);
}

void collisionPlayerEnemies() {
  if (!heroCanBeHurt()) return;
  strike_order::forEach([](auto& kind) { contactsWith(kind); });
}

void collisionPlayerBullets() {
  if (!heroCanBeHurt()) return;
  const auto hurt = [] { PL->takeHit(); };
  strike_order::any([&]<class K, int N>(K*(&kind)[N]) {
    return K::ROW.contact.shotsHurt && bulletsAgainstHero(kind, false, BULLET_TEST, hurt);
  });
}

void Collision() {
  collisionPlayerBonus();
  collisionShildBullets();
  collisionWeaponEnemies();
  collisionMagicEnemies();
  collisionPlayerEnemies();
  collisionPlayerBullets();
}
