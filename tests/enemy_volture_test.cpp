/*
 * Checks a volture from its perch through flight and recoil to its death in the air. The tests
 * drive one bird, built anew for each of them at (300, 150), by playing frames and reading its
 * state, place and animation frame. The last test skips play and sets the animation frame by hand
 * to read the contact flags.
 */
#include <gtest/gtest.h>

#include "enemies/volture.h"
#include "enemy_kind_fixture.h"

namespace {

const sheet_layout VOLTURE_SHEET = sheets::VOLTURE.grid;

class Volture : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    vo = make<volture>(VOLTURE_SHEET, 300, 150);
  }
  void untilFlying() {
    int frames = 0;
    while (!vo->isFlying() && frames++ < 1000) frame(*vo);
    ASSERT_TRUE(vo->isFlying());
  }
  std::unique_ptr<volture> vo;
};

TEST_F(Volture, TakesOffAtRandomAndFliesStraightOnTheWayItFacesAtItsHeight) {
  int perched = 0;
  for (int trial = 0; trial < 20; ++trial) {
    vo->resetObj(true);
    EXPECT_EQ(vo->getActFrame(), 1);
    EXPECT_TRUE(vo->getFlip());
    while (!vo->isFlying()) {
      frame(*vo);
      ++perched;
    }
  }
  // One chance in three each frame.
  EXPECT_GT(perched, 20);
  // At one chance in three a take-off needs 3 frames on average, about 60 over 20 trials. Each
  // trial plays at least one, so a total above 20 proves that some trial waited.
  EXPECT_LT(perched, 200);
  const int x = vo->worldX;
  play(*vo, 100);
  // 100 frames at 2 pixels each, to the left because flip is set.
  EXPECT_EQ(vo->worldX, x - 200);
  EXPECT_EQ(vo->worldY, 150);
  EXPECT_GE(vo->getActFrame(), 1);
  EXPECT_LE(vo->getActFrame(), 2);
}

TEST_F(Volture, AStrikeHoldsItInItsRecoilUntilTheSixthFrameAndTheSecondKills) {
  untilFlying();
  vo->setHitted(true);
  EXPECT_EQ(vo->getScore(), 0);
  frame(*vo);
  // Read after the frame that takes in the strike, so the loop compares against the place where
  // the recoil began.
  const int x = vo->worldX;
  for (int after = 1; after <= 6; ++after) {
    EXPECT_TRUE(vo->isHurt()) << "frame " << after;
    frame(*vo);
    EXPECT_EQ(vo->worldX, x) << "frame " << after;
    EXPECT_EQ(vo->getActFrame(), 19);
  }
  EXPECT_FALSE(vo->isHurt());
  frame(*vo);
  EXPECT_EQ(vo->worldX, x - 2);
  vo->setHitted(true);
  EXPECT_EQ(vo->getScore(), 200);
  frame(*vo);
  EXPECT_TRUE(vo->isDying());
  const int deadX = vo->worldX;
  int frames = 0;
  while (!vo->isDone() && frames++ < 1000) frame(*vo);
  EXPECT_EQ(vo->getActFrame(), 35);
  play(*vo, 50);
  EXPECT_EQ(vo->worldX, deadX) << "it stays in the air where it died";
  EXPECT_EQ(vo->worldY, 150);
  EXPECT_FALSE(vo->canHit());
  EXPECT_FALSE(vo->isHittable());
}

TEST_F(Volture, ContactFlagsFollowTheFrame) {
  struct flag_case {
    int frame;
    bool flags;  // harmful and hittable alike
  };
  // The values sit at the edges of the ranges; 19 is the recoil frame, in which the bird still
  // harms and can be struck.
  const flag_case cases[] = {{0, true},   {1, true},  {2, true},   {3, false},
                             {18, false}, {19, true}, {20, false}, {35, false}};
  for (const flag_case& c : cases) {
    vo->actFrame = c.frame;
    // The flags are read only after a draw, which brings them in line with the frame number set by
    // hand.
    vo->place(0, 0);
    vo->drawSprite(0, 0);
    EXPECT_EQ(vo->canHit(), c.flags) << "frame " << c.frame;
    EXPECT_EQ(vo->isHittable(), c.flags) << "frame " << c.frame;
  }
}

}  // namespace
