/*
 * Steers a ghost through its states: idle, waiting at an edge of the view, drifting, charging in
 * place, chasing and dying. The fixture silences the ghost's wait and attack timers and fires them
 * by hand, so each state begins in a known frame. The helpers build on one another: appear() comes
 * first, then untilDrifting() or untilCharging(), and untilChasing() needs a charging ghost.
 * heroAt() moves hero and view together, while writing heroX alone moves only the hero.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies/ghost.h"
#include "enemy_kind_fixture.h"
#include "core/base/view_size.h"

namespace {

const sheet_layout GHOST_SHEET = {25, 1, 46, 46, false};
// The haunted stretch: the hero's x from 1000 to 1500.
const int STRETCH_X = 1000, STRETCH_LEN = 500;

class Ghost : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    go = make<ghost>(GHOST_SHEET, STRETCH_X, STRETCH_LEN);
    scrollY = 448;
  }
  // The view follows the hero, who stands in its middle.
  void heroAt(int x, int y) {
    heroX = x;
    heroY = y;
    scrollX = x - 192;
  }
  // Leaves the ghost waiting with both timers silent, so it stays there until a test fires one. A
  // failed ASSERT ends only this helper, not the test that called it.
  void appear(int hx) {
    go->resetObj(true);
    mute(*go, ghost::WAIT_TIMER);
    mute(*go, ghost::ATTACK_TIMER);
    heroAt(hx, 560);
    frame(*go);
    ASSERT_TRUE(go->isWaiting());
  }
  void untilDrifting() {
    // The timer fires for this one frame and is then silenced again.
    fireNext(*go, ghost::WAIT_TIMER);
    frame(*go);
    mute(*go, ghost::WAIT_TIMER);
    ASSERT_TRUE(go->isDrifting());
  }
  // Drifts within 100 pixels of the hero, where its attack clock stops it.
  void untilCharging() {
    untilDrifting();
    int frames = 0;
    while (std::abs(go->worldX - heroX) >= 100 && frames++ < 1000) frame(*go);
    // The attack timer was silent during the drift, so the charge can begin only now, with the
    // ghost less than 100 pixels from the hero.
    fireNext(*go, ghost::ATTACK_TIMER);
    frame(*go);
    mute(*go, ghost::ATTACK_TIMER);
    ASSERT_TRUE(go->isCharging());
  }
  void untilChasing() {
    // No timer is fired here: the charge ends by itself as frames are played, and the cap stops a
    // ghost that never gets there.
    int frames = 0;
    while (go->isCharging() && frames++ < 1000) frame(*go);
    ASSERT_TRUE(go->isChasing());
  }

  std::unique_ptr<ghost> go;
};

TEST_F(Ghost, AppearsAtAnEdgeOfTheViewOnlyWhileTheHeroIsInItsStretch) {
  struct stretch_case {
    int hx;
    bool appears;
  };
  // Both ends of the stretch count as inside: 1000 and 1500 make it appear, 999 and 1501 do not.
  const stretch_case cases[] = {
      {STRETCH_X - 1, false}, {STRETCH_X, true}, {STRETCH_X + STRETCH_LEN, true}, {STRETCH_X + STRETCH_LEN + 1, false}};
  for (const stretch_case& c : cases) {
    go->resetObj(true);
    heroAt(c.hx, 560);
    frame(*go);
    EXPECT_EQ(go->isWaiting(), c.appears) << "hero at " << c.hx;
    EXPECT_EQ(go->isIdle(), !c.appears) << "hero at " << c.hx;
    if (!c.appears) {
      play(*go, 200);
      EXPECT_TRUE(go->isIdle());
      // Until it first appears, its coordinates still hold the stretch: x is the start, 1000, and
      // y is the length, 500.
      EXPECT_EQ(go->worldX, STRETCH_X);
      EXPECT_EQ(go->worldY, STRETCH_LEN);
      continue;
    }
    // It starts one view width to the left or right of the hero, at a height between 20 and 204
    // below scrollY, which is 448.
    EXPECT_EQ(std::abs(go->worldX - c.hx), VIEW_W) << "hero at " << c.hx;
    EXPECT_GE(go->worldY, 468);
    EXPECT_LE(go->worldY, 652);
    EXPECT_GE(go->getSpeed(), 1);
    EXPECT_LE(go->getSpeed(), 3);
  }
}

TEST_F(Ghost, AppearsOnBothSidesOfTheView) {
  int left = 0, right = 0;
  // The side changes from one appearance to another, so many are counted to see both.
  for (int i = 0; i < 200; ++i) {
    appear(1200);
    (go->worldX < heroX ? left : right) += 1;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(Ghost, WaitsThenDriftsTowardsTheHeroFacingHimAtItsSpeed) {
  appear(1200);
  const int x = go->worldX, y = go->worldY;
  play(*go, 20);
  EXPECT_EQ(go->worldX, x) << "moves while waiting";
  untilDrifting();
  const bool heroLeft = heroX < x;
  EXPECT_EQ(go->getFlip(), heroLeft);
  const int step = heroLeft ? -go->getSpeed() : go->getSpeed();
  // The frame that ended the wait has already made the first step, which is why ten more frames
  // bring it to 11 steps: at speed 3, 33 pixels.
  EXPECT_EQ(go->worldX, x + step);
  play(*go, 10);
  EXPECT_EQ(go->worldX, x + 11 * step);
  EXPECT_EQ(go->worldY, y);
  EXPECT_FALSE(go->canHit());
  EXPECT_FALSE(go->isHittable());
}

TEST_F(Ghost, ChargesInPlaceThenFliesAtWhereTheHeroWasWhenItsChargeEnded) {
  struct aim_case {
    int ddx, ddy;  // the hero's place from the ghost when the charge ends
    int dx, dy;
  };
  // The longer distance gets a step of 2. Equal distances give 1 and 1, and 100 left with 40 up
  // gives -2 and -1.
  const aim_case cases[] = {{100, 0, 2, 0},   {-100, 0, -2, 0}, {0, 100, 0, 2},
                            {0, -100, 0, -2}, {60, 60, 1, 1},   {-100, -40, -2, -1}};
  for (const aim_case& c : cases) {
    appear(1200);
    untilCharging();
    const int x = go->worldX, y = go->worldY;
    // The hero is moved only after the charge has begun, so a ghost that took its aim at the start
    // would fail here.
    heroX = x + c.ddx;
    heroY = y + c.ddy;
    int frames = 0;
    while (go->isCharging() && frames++ < 1000) {
      EXPECT_EQ(go->worldX, x) << "moves while charging";
      EXPECT_FALSE(go->canHit()) << "charging frame " << go->getActFrame();
      frame(*go);
    }
    ASSERT_TRUE(go->isChasing());
    EXPECT_EQ(go->getDX(), c.dx) << "hero at " << c.ddx << ", " << c.ddy;
    EXPECT_EQ(go->getDY(), c.dy) << "hero at " << c.ddx << ", " << c.ddy;
    EXPECT_EQ(go->getFlip(), c.ddx < 0);
    // The shot does not follow the hero.
    heroX = x - 3 * c.ddx;
    heroY = y - 3 * c.ddy;
    frame(*go);
    // The step is made twice a frame, so -2 and -1 move it 4 left and 2 up.
    EXPECT_EQ(go->worldX, x + 2 * c.dx);
    EXPECT_EQ(go->worldY, y + 2 * c.dy);
    EXPECT_TRUE(go->canHit());
  }
}

TEST_F(Ghost, ContactFlagsAndItsWideViewFollowTheFrameAndPosition) {
  struct flag_case {
    int frame;
    bool harmful, hittable;
  };
  // Frame 8 can already be struck but does no harm yet; in 9 and 10 it does both.
  const flag_case flags[] = {{0, false, false}, {2, false, false}, {7, false, false}, {8, false, true},
                             {9, true, true},   {10, true, true},  {11, false, false}};
  for (const flag_case& c : flags) {
    go->actFrame = c.frame;
    go->place(0, 0);
    // The flags are read after drawing, so that they match the picture just written into actFrame.
    go->drawSprite(0, 0);
    EXPECT_EQ(go->canHit(), c.harmful) << "frame " << c.frame;
    EXPECT_EQ(go->isHittable(), c.hittable) << "frame " << c.frame;
  }
  struct view_case {
    int screenX, screenY;
    bool in;
  };
  // One axis is enough to be in view: x from -446 to 768 while y is 0, or y from 400 to 700 while
  // x is 5000.
  const view_case views[] = {{-446, 0, true},   {-447, 0, false},  {768, 0, true},      {769, 0, false},
                             {5000, 400, true}, {5000, 700, true}, {-5000, 399, false}, {5000, 701, false}};
  for (const view_case& c : views) {
    go->screenX = c.screenX;
    go->screenY = c.screenY;
    EXPECT_EQ(go->inWindow(), c.in) << c.screenX << ", " << c.screenY;
  }
}

TEST_F(Ghost, TwoStrikesKillItAndItComesBackWhileTheHeroStaysInTheStretch) {
  appear(1200);
  untilCharging();
  untilChasing();
  const int x = go->worldX;
  go->setHitted(true);
  // Only the killing strike pays: 0 for the first, 100 for the second.
  EXPECT_EQ(go->getScore(), 0);
  frame(*go);
  EXPECT_EQ(go->worldX, x) << "moves in the frame of a strike";
  EXPECT_TRUE(go->isChasing());
  EXPECT_EQ(go->getEnergy(), 1);
  go->setHitted(true);
  EXPECT_EQ(go->getScore(), 100);
  frame(*go);
  EXPECT_TRUE(go->isDying());
  EXPECT_FALSE(go->isChasing());
  int frames = 0;
  while (go->isDying() && frames++ < 1000) {
    frame(*go);
    EXPECT_FALSE(go->canHit()) << "dying frame " << go->getActFrame();
    EXPECT_FALSE(go->isHittable()) << "dying frame " << go->getActFrame();
  }
  EXPECT_TRUE(go->isIdle());
  // Its energy is back at 2 as soon as it is idle, before it appears again.
  EXPECT_EQ(go->getEnergy(), 2);
  EXPECT_EQ(go->getActFrame(), 0);
  frame(*go);
  EXPECT_TRUE(go->isWaiting()) << "appears again at once";
}

// The update's steps run in order: the frame of the killing strike goes on to the dying
// step, which already takes the death's next frame when its timer fires.
TEST_F(Ghost, TheKillingStrikesFrameIsTheFirstOfTheDeath) {
  appear(1200);
  untilCharging();
  untilChasing();
  go->setHitted(true);
  frame(*go);
  go->setHitted(true);
  fireNext(*go, ghost::DEATH_TIMER);
  frame(*go);
  EXPECT_TRUE(go->isDying());
  EXPECT_EQ(go->getActFrame(), 12) << "the death's first frame (11) stepped on at once";
}

TEST_F(Ghost, LeavingTheViewMakesItWholeAndIdleAndItAppearsAgainAtOnce) {
  appear(1200);
  untilCharging();
  untilChasing();
  go->setHitted(true);
  frame(*go);
  ASSERT_EQ(go->getEnergy(), 1);
  // Past the view's right end.
  go->worldX = heroX + 1200;
  frame(*go);
  frame(*go);
  EXPECT_TRUE(go->isIdle());
  EXPECT_FALSE(go->isChasing());
  EXPECT_EQ(go->getEnergy(), 2);
  EXPECT_EQ(go->getActFrame(), 0);
  EXPECT_EQ(go->worldX, heroX + 1200) << "stays where it left the view";
  // Back in view in the middle of the stretch: it appears at an edge.
  go->worldX = heroX;
  frame(*go);
  frame(*go);
  EXPECT_TRUE(go->isWaiting());
}

TEST_F(Ghost, ADriftPastTheHeroWithoutItsAttackClockGoesOnOutOfView) {
  appear(1200);
  untilDrifting();
  // -1 for a ghost that drifts left, 1 for one that drifts right, so the checks below serve both
  // edges.
  const int step = go->getFlip() ? -1 : 1;
  int frames = 0;
  // The attack timer is still silent from appear(), so nothing stops the drift beside the hero.
  while (!go->isIdle() && frames++ < 2000) {
    EXPECT_TRUE(go->isDrifting());
    frame(*go);
  }
  EXPECT_TRUE(go->isIdle());
  // Well past the hero on the far side, where it stays while he stands still.
  EXPECT_GT(step * (go->worldX - heroX), VIEW_W);
  const int x = go->worldX;
  play(*go, 50);
  EXPECT_TRUE(go->isIdle());
  EXPECT_EQ(go->worldX, x);
  // A step of the hero towards it brings it into view, and it appears at once.
  heroAt(heroX + 8 * step, heroY);
  frame(*go);
  frame(*go);
  EXPECT_TRUE(go->isWaiting());
}

}  // namespace
