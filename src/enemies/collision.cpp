#include "enemies/collision.h"

#include "core/globals.h"
#include "core/hittest.h"
#include "core/roster.h"
#include "hero/bonus.h"
#include "hero/magic.h"
#include "hero/pickups.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "world/mobile.h"

namespace {

// The chests are the first twelve moving objects; the rest are platforms that only bounce.
const int CHESTS = 12;

// How a pair of masks is compared: every `step`-th pixel of the first, both masks trimmed by
// x and y pixels on each side.
struct mask_test {
  int step, x, y;
};
const mask_test WEAPON_TEST = {4, 0, 0};
const mask_test FIRE_COLUMN_TEST = {4, 0, 10};
const mask_test CHEST_TEST = {4, 4, 2};
const mask_test MAGIC_WIDE = {7, 12, 5};
const mask_test MAGIC_NARROW = {4, 6, 2};
const mask_test MAGIC_SMALL = {4, 4, 2};
const mask_test MAGIC_CHEST = {6, 6, 3};
const mask_test CONTACT = {7, 12, 5};
const mask_test DEVIL_CONTACT = {7, 2, 2};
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

// Candidate filters of the weapon and magic passes.
const auto hittable = [](auto& e) { return e.isHittable() && e.isActive(); };
const auto present = [](auto& e) { return e.isActive(); };
const auto hittableOrHard = [](auto& e) { return e.isActive() && (e.isHittable() || e.isHard()); };

// The first object of the kind that is a candidate and touches the weapon gets `onTouch`.
template <class K, int N, class Candidate, class OnTouch>
bool weaponAgainst(weapon* w, K* (&kind)[N], const mask_test& t, Candidate candidate, OnTouch onTouch) {
  for (K* e : kind) {
    if (!candidate(*e) || !weaponTouches(w, *e, t)) continue;
    onTouch(*e);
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
  const auto once = [w](auto& e) {
    strike(e);
    w->hit(1);
  };
  const auto soft = [w](auto& e) {
    strike(e);
    w->hitSoft();
  };
  const auto bounce = [w](auto&) { w->hitHard(); };
  const auto softUnlessHard = [w](auto& e) {
    if (e.isHard()) {
      w->hitHard();
      return;
    }
    strike(e);
    w->hitSoft();
  };
  return weaponAgainst(w, SK, WEAPON_TEST, hittable, once) || weaponAgainst(w, ZO, WEAPON_TEST, hittable, once) ||
         weaponAgainst(w, BL, WEAPON_TEST, present, bounce) || weaponAgainst(w, VO, WEAPON_TEST, hittable, soft) ||
         weaponAgainst(w, RV, WEAPON_TEST, hittable, soft) || weaponAgainst(w, RK, WEAPON_TEST, hittable, soft) ||
         weaponAgainst(w, P2, WEAPON_TEST, hittable, soft) || weaponAgainst(w, GO, WEAPON_TEST, hittable, soft) ||
         weaponAgainst(w, BA, WEAPON_TEST, hittable, soft) || weaponAgainst(w, GI, WEAPON_TEST, hittable, soft) ||
         weaponAgainst(w, FW, FIRE_COLUMN_TEST, present, bounce) || weaponAgainst(w, IN, WEAPON_TEST, hittable, soft) ||
         weaponAgainst(w, FG, WEAPON_TEST, hittable, soft) || weaponAgainst(w, CL, WEAPON_TEST, hittable, soft) ||
         weaponAgainst(w, TU, WEAPON_TEST, hittableOrHard, softUnlessHard) ||
         weaponAgainst(w, LD, WEAPON_TEST, hittableOrHard, softUnlessHard) ||
         weaponAgainst(w, BC, WEAPON_TEST, hittableOrHard, bounce) ||
         weaponAgainst(w, PO, WEAPON_TEST, hittableOrHard, softUnlessHard) || weaponAgainstMobiles(w);
}

// The magic's parts are tried on each candidate in turn; `tell` decides whether the part
// that struck is told.
template <class K, int N>
bool magicAgainst(magic* m, K* (&kind)[N], const mask_test& t, bool tell) {
  for (K* e : kind) {
    if (!hittable(*e)) continue;
    for (int k = 0; k < PL->getNMagic(); ++k) {
      if (!magicTouches(m, k, *e, t)) continue;
      strike(*e);
      if (tell) m->hitSoft(k);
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
template <class K, int N, class Candidate>
void contactsWith(K* (&kind)[N], const mask_test& t, Candidate candidate) {
  for (K* e : kind)
    if (candidate(*e) && heroTouches(*e, t)) PL->setHitted(true);
}

// The first flying, harmful bullet of the kind that touches the hero (or his shield) is
// removed, and `onTouch` tells the hero.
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

void collisionShildBullets() {
  if (!PL->getShild() || !heroCanBeHurt()) return;
  const auto block = [] { PL->setShildHit(true); };
  bulletsAgainstHero(P2, true, SHIELD_TEST, block) || bulletsAgainstHero(GI, true, SHIELD_TEST, block) ||
      bulletsAgainstHero(FG, true, SHIELD_TEST, block) || bulletsAgainstHero(CL, true, SHIELD_TEST, block) ||
      bulletsAgainstHero(TU, true, SHIELD_TEST, block) || bulletsAgainstHero(LD, true, SHIELD_TEST, block) ||
      bulletsAgainstHero(BC, true, SHIELD_TEST, block) || bulletsAgainstHero(PO, true, SHIELD_TEST, block);
}

// At most one weapon strike a frame: the first weapon that touches anything ends the pass.
void collisionWeaponEnemies() {
  for (int i = 0; i < PL->getNWeapon(); ++i) {
    weapon* w = PL->getWeapon(i);
    if (w->isFired() && w->canHit() && weaponStrikes(w)) return;
  }
}

// The magic passes through the blades, the fire columns and the big crabs, and does not ask
// whether a turtle, little devil or boar is hard.
void collisionMagicEnemies() {
  magic* m = PL->getMagic();
  if (!m->isFired() || !m->canHit()) return;
  magicAgainst(m, SK, MAGIC_WIDE, false) || magicAgainst(m, ZO, MAGIC_WIDE, false) ||
      magicAgainst(m, VO, MAGIC_NARROW, true) || magicAgainst(m, RV, MAGIC_WIDE, true) ||
      magicAgainst(m, RK, MAGIC_WIDE, true) || magicAgainst(m, P2, MAGIC_WIDE, true) ||
      magicAgainst(m, GO, MAGIC_WIDE, true) || magicAgainst(m, BA, MAGIC_SMALL, true) ||
      magicAgainst(m, GI, MAGIC_WIDE, true) || magicAgainst(m, IN, MAGIC_WIDE, true) ||
      magicAgainst(m, FG, MAGIC_WIDE, true) || magicAgainst(m, CL, MAGIC_NARROW, true) ||
      magicAgainst(m, TU, MAGIC_WIDE, true) || magicAgainst(m, LD, MAGIC_SMALL, true) ||
      magicAgainst(m, PO, MAGIC_WIDE, true) || magicAgainstMobiles(m);
}

void collisionPlayerEnemies() {
  if (!heroCanBeHurt()) return;
  // Blades and fire columns hurt whenever they are in play.
  const auto harmful = [](auto& e) { return e.isActive() && e.canHit(); };
  contactsWith(BL, CONTACT, present);
  contactsWith(SK, CONTACT, harmful);
  contactsWith(ZO, CONTACT, harmful);
  contactsWith(VO, CONTACT, harmful);
  contactsWith(RV, CONTACT, harmful);
  contactsWith(RK, CONTACT, harmful);
  contactsWith(P2, CONTACT, harmful);
  contactsWith(GO, CONTACT, harmful);
  contactsWith(BA, CONTACT, harmful);
  contactsWith(GI, CONTACT, harmful);
  contactsWith(FW, CONTACT, present);
  contactsWith(IN, CONTACT, harmful);
  contactsWith(FG, CONTACT, harmful);
  contactsWith(CL, CONTACT, harmful);
  contactsWith(TU, CONTACT, harmful);
  contactsWith(LD, DEVIL_CONTACT, harmful);
  contactsWith(BC, CONTACT, harmful);
  contactsWith(PO, CONTACT, harmful);
}

// The big crab's and the boar's bullets never fly, so they are not asked.
void collisionPlayerBullets() {
  if (!heroCanBeHurt()) return;
  const auto hurt = [] { PL->setHitted(true); };
  bulletsAgainstHero(P2, false, BULLET_TEST, hurt) || bulletsAgainstHero(GI, false, BULLET_TEST, hurt) ||
      bulletsAgainstHero(FG, false, BULLET_TEST, hurt) || bulletsAgainstHero(CL, false, BULLET_TEST, hurt) ||
      bulletsAgainstHero(TU, false, BULLET_TEST, hurt) || bulletsAgainstHero(LD, false, BULLET_TEST, hurt);
}
