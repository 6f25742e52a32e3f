/*
 * Steps weapons and magic before the hero; platformSprite runs last, after any move, and also
 * while READY_GO still holds moveSprite back.
 */
#include "core/game/hero_pass.h"

#include "core/base/globals.h"
#include "core/game/roster.h"
#include "hero/magic.h"
#include "hero/player.h"
#include "hero/weapon.h"

void Player() { runHero(*PL); }

void runHero(player& hero) {
  for (int i = 0; i < hero.getNWeapon(); ++i) {
    hero.getWeapon(i)->timeSprite();
    hero.getWeapon(i)->animSprite();
  }
  hero.getMagic()->timeSprite();
  hero.getMagic()->animSprite();
  hero.timeSprite();
  hero.animSprite();
  if (READY_GO == 0) hero.moveSprite();
  hero.platformSprite();
}
