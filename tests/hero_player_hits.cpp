// The hero's hits, armour, shield, death and end-of-life request, throws, the gold armour,
// the magic gauge and pick-ups, frame by frame on a flat stage.
#include <gtest/gtest.h>

#include "hero/magic.h"
#include "hero/weapon.h"
#include "hero_player_world.h"

namespace {

const int FLOOR = hero_stage::FLOOR_Y;
const int BLACK = 0;

// Each test starts with the hero at x 300, in steel armour and with three lives. Input is given by
// press() and release() or by setting a flag on him, and takes effect only when the next frame
// runs.
class HeroHits : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    build(hero_stage(24), 300, FLOOR);
    frames(2);
  }
  // The collision passes register a hit after the hero pass; he reacts in the next frame.
  void hitNow() { hero->setHitted(true); }
  // Counts slots whose weapon is still flying; a slot becomes free again once its weapon has
  // ended.
  int weaponsInFlight() const {
    int n = 0;
    for (int i = 0; i < hero->getNWeapon(); ++i) n += hero->getWeapon(i)->isFired();
    return n;
  }
};

TEST_F(HeroHits, AHitThrowsTheHeroBackAndLeavesHimInvulnerableFor131Frames) {
  hitNow();
  frame();
  EXPECT_FALSE(hero->isHittable());
  // The frame of the hit already moves him 2 pixels, from 300 to 298.
  EXPECT_EQ(hero->getGlobX(), 298) << "thrown away from the way he faces";
  int highest = FLOOR;
  const int air = framesUntil([&] {
    // The condition also records the peak, since it is evaluated along the way and the height is
    // gone once he has landed.
    highest = std::min(highest, hero->getGlobY());
    return hero->getGlobY() == FLOOR;
  });
  EXPECT_EQ(highest, FLOOR - 46);
  // He keeps losing 2 pixels for every frame in the air, counted from 298.
  EXPECT_EQ(hero->getGlobX(), 298 - 2 * air);
  const int after = framesUntil([&] { return hero->isHittable(); });
  // Flight and recovery share one timer, so the two counts together give 131 however long the
  // flight takes.
  EXPECT_EQ(air + after, 131) << "frames after the one of the hit";
}

struct armour_case {
  const char* name;
  int before, after;
};

class HeroArmour : public HeroHits, public ::testing::WithParamInterface<armour_case> {};

// Three hits lie between gold and death: GOLD to STEEL, STEEL to NAKED, NAKED to DYING. Each case
// starts with a new hero, so invulnerability from one hit cannot hide the next.
TEST_P(HeroArmour, EachHitTakesOneStepOfArmour) {
  hero->setDress(GetParam().before);
  hitNow();
  frame();
  EXPECT_EQ(hero->getDress(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeroArmour,
                         ::testing::Values(armour_case{"gold", player::GOLD, player::STEEL},
                                           armour_case{"steel", player::STEEL, player::NAKED},
                                           armour_case{"none", player::NAKED, player::DYING}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroHits, AHitInGoldArmourEndsTheMagicGauge) {
  hero->setDress(player::GOLD);
  press(KEY_LCONTROL);
  frames(40);
  // The gauge gains one for each frame the key is held, and the test needs it partly filled to see
  // it emptied.
  ASSERT_EQ(*hero->getMagicGaugeP(), 40);
  hitNow();
  frames(2);
  EXPECT_EQ(*hero->getMagicGaugeP(), 0);
  EXPECT_FALSE(*hero->getMagicpwP());
}

// Gold armour taken in the air turns him gold once he lands; a hit that does not kill him
// on the way down leaves the transformation waiting.
TEST_F(HeroHits, AHitWhileTheGoldArmourWaitsForTheLandingKeepsTheGold) {
  // The jump has to be under way before the armour is taken, because on the ground the
  // transformation would begin at once.
  press(KEY_ALT);
  frames(3);
  release(KEY_ALT);
  hero->takeBonus(bonus::GOLD_ARMOUR, 0);
  ASSERT_TRUE(hero->isGold());
  hitNow();
  frame();
  // The hit still costs the steel he is wearing; only the waiting gold is kept, and it replaces
  // NAKED in the end.
  EXPECT_EQ(hero->getDress(), player::NAKED);
  EXPECT_TRUE(hero->isGold()) << "still waiting";
  framesUntil([&] { return !hero->isGold(); }, 400);
  EXPECT_EQ(hero->getDress(), player::GOLD);
}

// How a life ends: the restart request, and what it costs.
struct end_case {
  const char* name;
  // A plain function pointer, so each cause works only through the hero it is given.
  void (*cause)(player*);
  int lives, stage;  // the stage number is the restart's to raise, never the hero's
};

class HeroLifeEnd : public HeroHits, public ::testing::WithParamInterface<end_case> {};

TEST_P(HeroLifeEnd, TheHeroAsksForARestartAfterHisDeathOrTheKey) {
  const end_case& c = GetParam();
  c.cause(hero.get());
  const int n = framesUntil([&] { return hero->getReadyGo(); }, 600);
  EXPECT_LE(n, 600);
  // Checked before the restart: a death takes one of the three lives and the key takes none.
  EXPECT_EQ(lives, c.lives);
  EXPECT_EQ(stage, c.stage);
  hero->resetPlayer(300, FLOOR, false);  // the restart
  // 300 frames leave time for a leftover death or key state to ask again, which would take a
  // second life.
  frames(300);
  EXPECT_FALSE(hero->getReadyGo());
  EXPECT_EQ(lives, c.lives) << "a life is taken once";
}

INSTANTIATE_TEST_SUITE_P(Causes, HeroLifeEnd,
                         ::testing::Values(end_case{"hitWithoutArmour",
                                                    [](player* p) {
                                                      p->setDress(player::NAKED);
                                                      p->setHitted(true);
                                                    },
                                                    2, 0},
                                           end_case{"timeOverWhileTurningGold",
                                                    [](player* p) {
                                                      // Must come before the dress is set to NAKED: for a
                                                      // naked hero this item is only steel armour and
                                                      // starts no transformation.
                                                      p->takeBonus(bonus::GOLD_ARMOUR, 0);
                                                      p->setDress(player::NAKED);
                                                      p->setHitted(true);
                                                    },
                                                    2, 0},
                                           end_case{"exitKey", [](player* p) { p->takeBonus(bonus::EXIT_KEY, 0); }, 3,
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroHits, DyingEndsWithTheDeathFramesAfterLanding) {
  hero->setDress(player::NAKED);
  hitNow();
  framesUntil([&] { return hero->getGlobY() == FLOOR; });
  EXPECT_EQ(hero->getDress(), player::DYING);
  // The last death picture appears before the restart request, so the life count is still
  // untouched at this point.
  framesUntil([&] { return hero->getActFrame() == 20; }, 400);
  EXPECT_EQ(hero->getActFrame(), 20);
  EXPECT_EQ(lives, 3) << "the life goes only with the restart request";
}

TEST_F(HeroHits, DroppingBelowTheScreenKillsWhateverTheArmour) {
  hero_stage pit(24);
  // Removes three platform columns to the right of the hero, so that walking right takes him over
  // the gap.
  for (int c = 11; c < 14; ++c) pit.platform(c, hero_stage::FLOOR_ROW) = -1;
  build(pit, 300, FLOOR);
  hero->setDress(player::GOLD);
  press(KEY_RIGHT);
  framesUntil([&] { return hero->getY() > 224; }, 200);
  release(KEY_RIGHT);
  frame();
  // The fall takes the gold away in one go, without the stop at STEEL that a hit would make.
  EXPECT_EQ(hero->getDress(), player::NAKED);
  framesUntil([&] { return hero->getReadyGo(); }, 600);
  EXPECT_EQ(lives, 2);
}

TEST_F(HeroHits, AHitDropsTheShieldAsAPickUpAboveTheHero) {
  hero->setShild(true);
  // Noted before the hit, because the same frame throws him to 298 while the shield is dropped at
  // 300, where he stood.
  const int x = hero->getGlobX();
  hitNow();
  frame();
  EXPECT_FALSE(hero->getShild());
  EXPECT_TRUE(shieldItem->isActive());
  EXPECT_EQ(shieldItem->getType(), bonus::SHIELD);
  EXPECT_EQ(*shieldItem->getPosXP(), x);
  EXPECT_EQ(*shieldItem->getPosYP(), FLOOR - 38);
}

TEST_F(HeroHits, AShotOnTheShieldBreaksItWithoutHurting) {
  hero->setShild(true);
  // A shot on the shield has its own flag, apart from a hit on the body. It costs neither armour
  // nor a pick-up, and he does not become invulnerable.
  hero->setShildHit(true);
  frame();
  EXPECT_FALSE(hero->getShild());
  EXPECT_FALSE(shieldItem->isActive());
  EXPECT_EQ(hero->getDress(), player::STEEL);
  EXPECT_TRUE(hero->isHittable());
}

TEST_F(HeroHits, WhileInvulnerableTheBodyShowsOnOneFrameInFive) {
  hitNow();
  // By now he has landed and is still invulnerable. The hit frame is among these 60, so 59 frames
  // of the 131 have passed, and the 50 counted below end at 109.
  frames(60);
  int shown = 0;
  for (int i = 0; i < 50; ++i) {
    frame();
    shown += blockAt(hero->getX(), hero->getY()) != BLACK;
  }
  // Fifty frames hold ten full cycles of five, so the result does not depend on where counting
  // begins.
  EXPECT_EQ(shown, 10);
  // Brings the count to 139, past the 131 frames of invulnerability.
  frames(30);
  ASSERT_TRUE(hero->isHittable());
  frame();
  EXPECT_NE(blockAt(hero->getX(), hero->getY()), BLACK);
}

TEST_F(HeroHits, HoldingTheFireKeyThrowsOnce) {
  press(KEY_LCONTROL);
  frame();
  EXPECT_EQ(hero->getActFrame(), 10);
  frames(10);
  EXPECT_EQ(weaponsInFlight(), 1);
  EXPECT_EQ(hero->getActFrame(), 0) << "the throw pose is over";
  release(KEY_LCONTROL);
  // He must see the key up for one frame; without it the next press would look like the same long
  // hold.
  frame();
  press(KEY_LCONTROL);
  frame();
  EXPECT_EQ(weaponsInFlight(), 2);
  release(KEY_LCONTROL);
  frame();
  press(KEY_LCONTROL);
  frame();
  // The third press is a proper new one, so only the limit of two can stop the throw.
  EXPECT_EQ(weaponsInFlight(), 2) << "the first weapon's band holds two";
}

TEST_F(HeroHits, DownAndFireInTheAirThrowsDownward) {
  press(KEY_ALT);
  // He has to be off the ground first, as the downward throw exists only in the air.
  frames(3);
  press(KEY_DOWN);
  press(KEY_LCONTROL);
  frame();
  EXPECT_EQ(hero->getActFrame(), 16);
  ASSERT_EQ(weaponsInFlight(), 1);
  EXPECT_EQ(hero->getWeapon(0)->getMoveDir(), weapon::DOWNWARD);
}

TEST_F(HeroHits, GoldArmourTransformsTheHeroWhileHeStandsStillAndEndsInAFlash) {
  hero->takeBonus(bonus::GOLD_ARMOUR, 0);
  // The arrow is held during the whole transformation, so an unchanged x of 300 proves that the
  // keys are ignored.
  press(KEY_RIGHT);
  const int flash = frameColour(175);
  bool flashed = false;
  const int n = framesUntil([&] {
    // Collected over all frames, because the flash is short and may be gone when the
    // transformation ends.
    flashed |= getpixel(VSCR, hero->getX() - 30 + BLOCK + 1, hero->getY() - 14 + BLOCK + 1) == flash;
    return !hero->isGold();
  });
  EXPECT_EQ(n, 53);
  EXPECT_TRUE(flashed);
  EXPECT_EQ(hero->getGlobX(), 300) << "the keyboard waits for the transformation";
  EXPECT_EQ(hero->getDress(), player::GOLD);
}

// Holding the fire key in gold armour charges the gauge; letting go of a full one casts.
struct gauge_case {
  const char* name;
  int held;
  bool casts;
};

class HeroGauge : public HeroHits, public ::testing::WithParamInterface<gauge_case> {};

// 75 frames fall one short of a full gauge of 76. The first frame after the release takes 15 off,
// leaving 60, and the next ones bring it to 0 without a cast. From 76 on the release casts, and
// holding for 120 changes nothing.
TEST_P(HeroGauge, OnlyAFullGaugeCasts) {
  const gauge_case& c = GetParam();
  hero->setDress(player::GOLD);
  press(KEY_LCONTROL);
  frames(c.held);
  release(KEY_LCONTROL);
  frame();
  EXPECT_EQ(hero->isMagicFire(), c.casts);
  if (!c.casts) {
    EXPECT_EQ(*hero->getMagicGaugeP(), c.held - 15);
    frames(5);
    EXPECT_FALSE(hero->getMagic()->isFired());
    EXPECT_EQ(*hero->getMagicGaugeP(), 0);
    return;
  }
  // The request and the cast are a frame apart: isMagicFire() is set first, and the magic itself
  // is fired one frame later.
  frame();
  EXPECT_TRUE(hero->getMagic()->isFired());
  EXPECT_EQ(hero->getActFrame(), 43);
  const int rest = framesUntil([&] { return !hero->isMagicFire(); });
  // The frame run above is counted in. A cast with a tick of 70 would give 72.
  EXPECT_EQ(1 + rest, hero->getMagic()->getTick() + 2) << "the pose shows for castTick + 1 frames";
}

INSTANTIATE_TEST_SUITE_P(Charges, HeroGauge,
                         ::testing::Values(gauge_case{"almost", 75, false}, gauge_case{"full", 76, true},
                                           gauge_case{"heldLonger", 120, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct bonus_case {
  const char* name;
  // The extra value matters for treasures, where it selects the points; the armour cases pass 0.
  int dress, type, extra;
  int dressAfter;
  bool gold;
  int score;
};

class HeroBonus : public HeroHits, public ::testing::WithParamInterface<bonus_case> {};

TEST_P(HeroBonus, APickUpChangesArmourOrScore) {
  const bonus_case& c = GetParam();
  hero->setDress(c.dress);
  // Called directly, without contact and without running a frame, so the effects must be there as
  // soon as it returns.
  hero->takeBonus(c.type, c.extra);
  EXPECT_EQ(hero->getDress(), c.dressAfter);
  EXPECT_EQ(hero->isGold(), c.gold);
  EXPECT_EQ(score, c.score);
}

// Gold needs steel underneath: a naked hero gets only STEEL. In steel the dress stays STEEL at
// first, and isGold() tells that the transformation has begun.
INSTANTIATE_TEST_SUITE_P(
    Items, HeroBonus,
    ::testing::Values(bonus_case{"armourWhenNaked", player::NAKED, bonus::ARMOUR, 0, player::STEEL, false, 0},
                      bonus_case{"armourInGold", player::GOLD, bonus::ARMOUR, 0, player::GOLD, false, 0},
                      bonus_case{"goldWhenNaked", player::NAKED, bonus::GOLD_ARMOUR, 0, player::STEEL, false, 0},
                      bonus_case{"goldInSteel", player::STEEL, bonus::GOLD_ARMOUR, 0, player::STEEL, true, 0},
                      bonus_case{"treasure3", player::STEEL, bonus::TREASURE, 3, player::STEEL, false, 1100},
                      bonus_case{"treasure4", player::STEEL, bonus::TREASURE, 4, player::STEEL, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroHits, AWeaponPickUpChangesTheWeaponTheDisplayAndEmptiesTheGauge) {
  hero->setDress(player::GOLD);
  press(KEY_LCONTROL);
  frames(30);
  hero->takeBonus(bonus::WEAPON, 2);
  // The hero, the display and the magic each keep the kind, and one pick-up must change all three;
  // kind 2 shows as frame 8.
  EXPECT_EQ(hero->getActWeapon(), 2);
  EXPECT_EQ(display->getWeaponFrame(), 8);
  EXPECT_EQ(*hero->getMagicGaugeP(), 0);
  EXPECT_EQ(hero->getMagic()->getActWeapon(), 2);
  hero->takeBonus(bonus::POWER_UP, 0);
  EXPECT_TRUE(hero->getPowerUp());
  // The power-up strengthens the weapon he holds and must not switch it.
  EXPECT_EQ(hero->getActWeapon(), 2);
}

}  // namespace
