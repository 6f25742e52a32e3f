#include "hero/pickups.h"

#include "core/base/hittest.h"
#include "hero/bonus.h"
#include "hero/player.h"
#include "world/mobile.h"

namespace {

const int CONTAINER_ABOVE_CHEST = 10;

bool touches(player& hero, bonus& b) {
  return hitTestFast8(hero.getActFrameColP(false), b.getActFrameColP(), hero.getX(), hero.getY(), b.getPosX(),
                      b.getPosY(), 7, 12, 5, false);
}

bool within(player& hero, bonus& b) { return b.isActive() && hero.getDress() != player::DYING && touches(hero, b); }

// A chest item or a vase's content; a treasure first shows its value, a trap stays and
// hurts again whenever the hero can be hurt.
void takeItem(player& hero, bonus& b, bool trapsHurt) {
  if (b.isTaked() || !within(hero, b) || !b.isTakeble()) return;
  if (trapsHurt && b.getType() == bonus::TRAP) {
    if (hero.isHittable()) hero.takeHit();
    return;
  }
  hero.takeBonus(b.getType(), b.getExtra());
  if (b.getType() == bonus::TREASURE)
    b.setTaked(true);
  else
    b.resetObj(false, bonus::NOTHING);
}

// The shield item and the key are taken at first touch, even in the air.
void takeAtOnce(player& hero, bonus& b) {
  if (!within(hero, b)) return;
  hero.takeBonus(b.getType(), 0);
  b.resetObj(false, bonus::NOTHING);
}

}  // namespace

void pickUpBonuses(player& hero, bonus* const* items, int nItems, bonus* const* vases, int nVases, bonus& shieldItem,
                   bonus& key) {
  if (hero.isMagicFire()) return;
  for (int i = 0; i < nItems; ++i) takeItem(hero, *items[i], true);
  for (int i = 1; i < nVases; i += 2) takeItem(hero, *vases[i], false);
  takeAtOnce(hero, shieldItem);
  takeAtOnce(hero, key);
}

void strikeChest(mobile& chest, bonus& container, const player& hero) {
  chest.setHitted(true);
  if (chest.getEnergy() != 1) return;
  container.setStartX(*chest.getPosXP());
  container.setStartY(*chest.getPosYP() - CONTAINER_ABOVE_CHEST);
  container.resetObj(true, chest.getBonusSeq(hero.getDress(), hero.getShild(), hero.getPowerUp()));
}
