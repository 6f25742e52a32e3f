// How the hero's picture is composed: the held shield in front of or behind the body, and
// the gold cape beside it.
#include <gtest/gtest.h>

#include "hero_player_world.h"

namespace {

const int FLOOR = hero_stage::FLOOR_Y;

class HeroDrawing : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    build(hero_stage(24), 300, FLOOR);
    frames(2);
  }
};

TEST_F(HeroDrawing, TheHeldShieldIsInFrontWhileStandingAndBehindWhileWalking) {
  hero->setShild(true);
  frame();
  EXPECT_EQ(blockAt(hero->getX(), hero->getY()), frameColour(125 + 0));
  press(KEY_RIGHT);
  frames(6);
  const int pose = hero->getActFrame();
  ASSERT_GE(pose, 1);
  ASSERT_LE(pose, 6);
  frame();
  EXPECT_EQ(blockAt(hero->getX(), hero->getY()), frameColour(pose));
}

TEST_F(HeroDrawing, TheGoldCapeTrailsBehindTheWalkingHero) {
  hero->setDress(player::GOLD);
  for (int arrow : {KEY_RIGHT, KEY_LEFT}) {
    press(arrow);
    frames(8);
    const int pose = hero->getActFrame();
    frame();
    const int x = hero->getX() + (arrow == KEY_RIGHT ? -46 : 46);
    EXPECT_EQ(blockAt(x, hero->getY()), frameColour(100 + pose)) << (arrow == KEY_RIGHT ? "right" : "left");
    release(arrow);
  }
}

}  // namespace
