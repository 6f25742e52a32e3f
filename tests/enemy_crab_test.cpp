/*
 * Plays a big_crab frame by frame and checks which pictures hurt, block or take a strike, and that
 * neither strikes nor a distant hero end its loop. The fixture keeps the stage, the layer and the
 * hero's coordinates, and hands the crab their addresses, so a test moves the hero by writing
 * heroX. SetUp starts a new crab for each test.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/base/globals.h"
#include "enemies/big_crab.h"
#include "enemy_play.h"
#include "support/harness.h"

namespace {

class BigCrab : public HeadlessTest {
 protected:
  static constexpr int START_X = 1225, START_Y = enemy_stage::FLOOR_Y;

  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("big_crab.bmp", sheets::BIG_CRAB.grid);
    layer = stage.load();
    crab = std::make_unique<big_crab>("big_crab.bmp", 0, 0, VSCR, 0, nullptr);
    crab->setPlatformMap(layer.get());
    crab->setCtrlXP(&heroX);
    crab->setCtrlYP(&heroY);
    // As the stage population does it: switched on, then given its start.
    crab->resetObj(true);
    crab->setStartX(START_X);
    crab->setStartY(START_Y);
  }
  void frame() { playFrame(*crab, 1000, 300); }

  harness::TempDir dir;
  enemy_stage stage;
  std::unique_ptr<::map> layer;
  std::unique_ptr<big_crab> crab;
  int heroX = 1200, heroY = START_Y;
};

TEST_F(BigCrab, StandsAtItsStartAndAlwaysHurtsWhileWeaponsMeetItsShellFirst) {
  int hardFrames = 0, hittableFrames = 0;
  for (int i = 0; i < 300; ++i) {
    frame();
    ASSERT_EQ(crab->getWorldX(), START_X);
    ASSERT_EQ(crab->getWorldY(), START_Y);
    ASSERT_GE(crab->getActFrame(), 5);
    ASSERT_LE(crab->getActFrame(), 8);
    // Placed and drawn again so that the flags read below belong to the picture getActFrame
    // reports now.
    crab->place(1000, 300);
    crab->drawSprite(1000, 300);
    ASSERT_TRUE(crab->canHit()) << "frame " << crab->getActFrame();
    ASSERT_EQ(crab->isHard(), crab->getActFrame() == 5);
    ASSERT_EQ(crab->isHittable(), crab->getActFrame() > 5);
    hardFrames += crab->isHard();
    hittableFrames += crab->isHittable();
  }
  // The flags add up as 0 or 1; without these totals a crab stuck on one picture would pass.
  EXPECT_GT(hardFrames, 0);
  EXPECT_GT(hittableFrames, 0);
}

TEST_F(BigCrab, NeverDiesAndTheHeroLeavingOnlyRestartsItsLoop) {
  for (int i = 0; i < 20; ++i) frame();
  // Five strikes, more than its energy of 2, which must still read 2 afterwards.
  for (int i = 0; i < 5; ++i) {
    crab->setHitted(true);
    frame();
  }
  EXPECT_EQ(crab->getEnergy(), 2);
  EXPECT_TRUE(crab->isActive());
  while (crab->getActFrame() != 7) frame();
  // From picture 7 the loop could only stay or go on to 8, so 6 or less proves a restart.
  heroX = START_X + 2000;
  frame();
  EXPECT_LE(crab->getActFrame(), 6) << "back at the start of its loop";
  EXPECT_EQ(crab->getState(), big_crab::LOOPING);
  EXPECT_EQ(crab->getWorldX(), START_X);
}

}  // namespace
