// The pick-up pass with the real hero: what each item gives, when it may be taken, traps,
// the vase slots, the shield item and key, and the bonus a broken chest releases.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "hero/pickups.h"
#include "hero_player_world.h"
#include "small_worlds.h"
#include "world/mobile.h"

namespace {

// The hero stands at this spot and place() puts items there by default, so a test that gives no
// coordinates tests a touch.
const int HERO_X = 150, FLOOR = hero_stage::FLOOR_Y;

// Each test fills the slots it needs with place(), runs play(), then looks at the hero, the score
// and whether the item is still active. Every bonus belongs to owned; items, vases, shield and
// exitKey only point into it, in the form pickUpBonuses takes.
class Pickups : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // The world comes first: the mask loop below needs hero, and make() hands layer to each bonus.
    build(hero_stage(12), HERO_X, FLOOR);
    // Solid masks, so that contact depends on position only.
    for (int i = 0; i < hero->frameCount(); ++i)
      for (BITMAP** masks : hero->colFrames) clear_to_color(masks[i], 1);
    // The sheet must be on disk before the prototype is built from it; the other bonuses name no
    // sheet and take the prototype instead.
    small_worlds::writeSheet("solid.bmp", sheets::BONUS.grid);
    prototype = std::make_unique<bonus>("solid.bmp", 0, 0, VSCR, 0, 0, nullptr);
    for (int i = 0; i < 12; ++i) items.push_back(make());
    for (int i = 0; i < 8; ++i) vases.push_back(make());
    shield = make();
    exitKey = make();
  }

  // Gives back a plain pointer that stays good while owned grows, because the vector moves the
  // unique_ptrs and not the bonuses. A new bonus is inactive and of type NOTHING, so slots a test
  // leaves alone hold nothing to take.
  bonus* make() {
    owned.push_back(std::make_unique<bonus>("", 0, 0, VSCR, 0, 1, prototype.get()));
    owned.back()->setPlatformMap(layer.get());
    owned.back()->resetObj(false, bonus::NOTHING);
    return owned.back().get();
  }
  // resetObj is given no position, so the start point has to be set before the call.
  static void place(bonus& b, int type, int x = HERO_X, int y = FLOOR) {
    b.setStartX(x);
    b.setStartY(y);
    b.resetObj(true, type);
  }
  // The game's frame for the hero and the given objects: drawn, moved, then the pick-ups.
  void play(int n = 1) {
    for (int i = 0; i < n; ++i) {
      frame();
      // Inactive bonuses are stepped too, so a slot needs no special care when a test fills it
      // later.
      for (auto& b : owned) {
        b->place(0, 0);
        b->drawSprite(0, 0);
        b->timeSprite();
        b->animSprite();
        b->platformSprite();
      }
      // Runs after every bonus has moved, so contact is judged on this frame's positions. The
      // counts 12 and 8 must match the numbers made in SetUp.
      pickUpBonuses(*hero, items.data(), 12, vases.data(), 8, *shield, *exitKey);
    }
  }

  // Declared before owned and so destroyed after it: the prototype outlives the bonuses built from
  // it.
  std::unique_ptr<bonus> prototype;
  std::vector<std::unique_ptr<bonus>> owned;
  std::vector<bonus*> items, vases;
  bonus* shield = nullptr;
  bonus* exitKey = nullptr;
};

TEST_F(Pickups, EachItemGivesItsEffectWhenTouched) {
  // The lambdas capture nothing, which lets them be stored as plain function pointers; flags are
  // turned into 0 or 1 so that one int column serves all cases.
  struct give_case {
    int type;
    int (*effect)(player&, int score, int stage);
    int expected;
  } cases[] = {
      {bonus::ARMOUR, [](player& h, int, int) { return h.getDress(); }, player::STEEL},
      {bonus::SHIELD, [](player& h, int, int) { return int(h.getShild()); }, 1},
      {bonus::POWER_UP, [](player& h, int, int) { return int(h.getPowerUp()); }, 1},
      {bonus::EXIT_KEY, [](player& h, int, int) { return int(h.getKeyTaked()); }, 1},
  };
  for (const give_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    // Undressed before each case, so that STEEL after the armour item can only come from that
    // item.
    hero->setDress(player::NAKED);
    place(*items[3], c.type);
    play();
    EXPECT_FALSE(items[3]->isActive()) << "taken";
    EXPECT_EQ(c.effect(*hero, score, stage), c.expected);
  }
}

TEST_F(Pickups, AWeaponItemArmsTheHeroWithItsKindAndEmptiesTheGauge) {
  for (int i = 0; i < 6; ++i) {
    place(*items[0], bonus::WEAPON);
    // Read before play(), while the item still lies there, and then compared with the weapon the
    // hero holds.
    const int kind = items[0]->getExtra();
    play();
    EXPECT_FALSE(items[0]->isActive());
    EXPECT_EQ(hero->getActWeapon(), kind);
    EXPECT_EQ(*hero->getMagicGaugeP(), 0);
  }
}

TEST_F(Pickups, ATreasureIsTakenOnlyOnceLandedAndPaysByItsValue) {
  place(*items[5], bonus::TREASURE);
  // Indexed by the treasure's value: value 2 pays 800 and value 4 pays nothing. The comparison
  // with score below counts on a score of 0 at the start.
  const int points[] = {200, 500, 800, 1100, 0};
  const int value = items[5]->getExtra();
  play();
  EXPECT_FALSE(items[5]->isTaked()) << "still popping up";
  int frames = 1;
  // The treasure has to pop up and land before it counts as taken; the limit of 60 frames turns
  // one that never lands into a failure instead of an endless loop.
  while (!items[5]->isTaked() && frames < 60) {
    play();
    ++frames;
  }
  ASSERT_TRUE(items[5]->isTaked());
  EXPECT_EQ(*items[5]->getPosYP(), FLOOR);
  EXPECT_EQ(score, points[value]);
  play(5);
  EXPECT_EQ(score, points[value]) << "paid once";
  EXPECT_TRUE(items[5]->isActive()) << "it shows its value a while";
}

TEST_F(Pickups, ATrapHurtsWhenTheHeroCanBeHurtAndStays) {
  place(*items[2], bonus::TRAP);
  play(2);  // the hero feels the hurt in his next update
  EXPECT_TRUE(items[2]->isActive());
  EXPECT_FALSE(hero->isHittable()) << "hurt: invulnerable for a while";
  EXPECT_EQ(hero->getDress(), int(player::NAKED));
  // A trap is not used up by a touch, so it is still active during these frames and the hero's
  // invulnerability is what must hold his dress.
  play(3);
  EXPECT_EQ(hero->getDress(), int(player::NAKED)) << "no second hurt while invulnerable";
}

TEST_F(Pickups, NothingIsTakenFarAwayOrWhileTheHeroIsDying) {
  place(*items[1], bonus::ARMOUR, HERO_X + 60);
  play();
  EXPECT_TRUE(items[1]->isActive());
  // The same item now lies on the hero, so distance no longer explains why it is left alone; his
  // DYING dress does.
  place(*items[1], bonus::ARMOUR);
  hero->setDress(player::DYING);
  play();
  EXPECT_TRUE(items[1]->isActive());
}

TEST_F(Pickups, OnlyTheContentSlotsOfTheVasePairsAreTaken) {
  // Slots go in pairs, the vase at the even place and its content at the odd one. Both get a type
  // the hero could take, so the slot alone decides: 2 stays, 3 is taken.
  place(*vases[2], bonus::SHIELD);
  place(*vases[3], bonus::POWER_UP);
  play();
  EXPECT_TRUE(vases[2]->isActive());
  EXPECT_FALSE(vases[3]->isActive());
  EXPECT_TRUE(hero->getPowerUp());
  EXPECT_FALSE(hero->getShild());
}

TEST_F(Pickups, TheShieldItemAndTheKeyAreTakenAtFirstTouch) {
  // These two are separate arguments of pickUpBonuses, outside both arrays. A single frame must be
  // enough to take them, although they hang 20 pixels above the floor and have not landed.
  place(*shield, bonus::SHIELD, HERO_X, FLOOR - 20);
  play();
  EXPECT_FALSE(shield->isActive());
  EXPECT_TRUE(hero->getShild());
  place(*exitKey, bonus::EXIT_KEY, HERO_X, FLOOR - 20);
  play();
  EXPECT_FALSE(exitKey->isActive());
  EXPECT_TRUE(hero->getKeyTaked());
}

TEST_F(Pickups, TheStrikeThatBreaksAChestReleasesItsBonusAboveIt) {
  small_worlds::writeSheet("mobile.bmp", sheets::MOBILE.grid);
  std::ofstream("mobile.dat") << harness::mobileTable();
  mobile chest("mobile.bmp", "mobile.dat", 300, 120, -10, 100, mobile::CHEST, VSCR, 0, nullptr);
  int bonusSeq = 4, x = 0, y = 0;  // place 4: a treasure whatever the dress
  chest.setBonusSeqP(&bonusSeq);
  chest.setCtrlXP(&x);
  chest.setCtrlYP(&y);
  for (int i = 0; i < 40; ++i) {
    chest.place(0, 0);
    chest.drawSprite(0, 0);
    chest.timeSprite();
    chest.animSprite();
  }
  // An unused item slot, inactive since make(), serves as the place where the chest's bonus
  // appears.
  bonus& container = *items[7];
  // Strikes 1 and 2 must leave the container inactive; the third activates it with a type and a
  // position.
  for (int hit = 1; hit <= 3; ++hit) {
    strikeChest(chest, container, *hero);
    EXPECT_EQ(container.isActive(), hit == 3) << "hit " << hit;
    chest.animSprite();
  }
  EXPECT_EQ(container.getType(), bonus::TREASURE);
  EXPECT_EQ(*container.getPosXP(), 300);
  // Ten pixels above the chest, which was made at y 120.
  EXPECT_EQ(*container.getPosYP(), 110);
}

}  // namespace
