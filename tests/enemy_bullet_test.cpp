/*
 * Checks how a bullet is aimed, when it can hurt, when it goes out and which one an owner picks.
 * The fixture's turtle lends its frames to bullets that a test shoots directly, and also shoots
 * bullets of its own. It aims through pointers to heroX and heroY, so a test moves the target by
 * assigning these. Shooting sets the speed; the bullet then advances as frame() runs its steps.
 * The last test uses a big crab instead, whose shots do not start.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/base/globals.h"
#include "enemies/big_crab.h"
#include "enemies/bullet.h"
#include "enemies/turtle.h"
#include "enemy_world.h"
#include "support/harness.h"
#include "core/base/view_size.h"

namespace {

class Bullet : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("turtle.bmp", sheets::TURTLE.grid);
    owner = std::make_unique<turtle>("turtle.bmp", 0, 0, VSCR, 0, nullptr);
    owner->setCtrlXP(&heroX);
    owner->setCtrlYP(&heroY);
  }
  // A bullet lent the turtle's frames, with the turtle's projectile frames.
  std::unique_ptr<bullet> lentBullet(int mode) {
    auto b = std::make_unique<bullet>("", VSCR, 1, 38, 40, mode);
    // Frames 38 to 40 lie within the 57 lent, which a bullet needs in order to fly. The test's
    // local bullet is destroyed before the fixture's owner, so the frames outlast it.
    b->lendFrames(owner.get(), 57);
    return b;
  }
  static void frame(bullet& b) {
    b.place(0, 0);
    b.drawSprite();
    b.timeSprite();
    b.animSprite();
  }
  harness::TempDir dir;
  int heroX = 0, heroY = 0;
  // Declared after the coordinates it points to, so that it is destroyed before them.
  std::unique_ptr<turtle> owner;
};

TEST_F(Bullet, IsAimedOnceAtTheTargetAndModeOneAlwaysMovesAhead) {
  struct aim_case {
    int targetX, targetY, mode;
    bool facingLeft;
    int dx, dy;
  };
  // All shots start at (200, 100) with speed 3. A target at (300, 0) is 100 away on both axes, so
  // each gets 3 * 0.707 = 2.12, cut to 2. In mode 0 facingLeft does not change the direction.
  const aim_case cases[] = {
      {300, 100, 0, false, 3, 0}, {100, 100, 0, false, -3, 0},  // level
      {200, 0, 0, false, 0, -3},  {200, 200, 0, false, 0, 3},   // straight up and down
      {300, 0, 0, false, 2, -2},  {100, 200, 0, true, -2, 2},   // diagonals
      {200, 0, 1, false, 2, -3},  {200, 0, 1, true, -2, -3},    // vertical, forced ahead
      {100, 100, 1, false, 3, 0}, {300, 100, 1, true, -3, 0},   // target behind the shooter
  };
  for (const aim_case& c : cases) {
    auto b = lentBullet(c.mode);
    b->shoot(200, 100, c.targetX, c.targetY, c.facingLeft);
    EXPECT_EQ(b->getDX(), c.dx) << "to " << c.targetX << ", " << c.targetY << " mode " << c.mode;
    EXPECT_EQ(b->getDY(), c.dy) << "to " << c.targetX << ", " << c.targetY << " mode " << c.mode;
    frame(*b);
    EXPECT_EQ(*b->getPosXP(), 200 + c.dx);
    EXPECT_EQ(*b->getPosYP(), 100 + c.dy);
  }
}

TEST_F(Bullet, HurtsFromTheFrameAfterTheShotUntilItLeavesTheScreen) {
  auto b = lentBullet(0);
  b->shoot(200, 100, 400, 100, false);
  EXPECT_TRUE(b->isFired());
  EXPECT_FALSE(b->canHit());
  frame(*b);
  EXPECT_TRUE(b->canHit());
  b->shoot(0, 0, 0, 0, true);  // ignored in flight
  EXPECT_EQ(b->getDX(), 3);
  int frames = 0;
  while (b->isFired() && frames++ < 200) frame(*b);
  // Frame top-left beyond the view's right edge: the anchor has passed it by 23.
  EXPECT_GT(*b->getPosXP() - 3, VIEW_W + 23);
  // The anchor still takes its last step of 3 in the frame that ends the flight. So 3 back it was
  // already outside, and 6 back it was not yet.
  EXPECT_LE(*b->getPosXP() - 6, VIEW_W + 23);
}

TEST_F(Bullet, AnOwnerShootsItsLowestIdleBulletFromAheadOfItself) {
  heroX = 500;
  heroY = 93;
  owner->worldX = 200;
  owner->worldY = 100;
  for (int i = 0; i < 4; ++i) owner->shootBullet();  // three bullets: the fourth shot is lost
  for (int i = 0; i < owner->getNBullet(); ++i) EXPECT_TRUE(owner->getBullet(i)->isFired()) << i;
  EXPECT_EQ(*owner->getBullet(0)->getPosXP(), 223);
  EXPECT_EQ(*owner->getBullet(0)->getPosYP(), 107);
  EXPECT_EQ(owner->getBullet(0)->getDY(), 0);  // aimed 7 pixels below the hero's anchor
  // Bullets 0 and 2 keep flying, which makes 1 the lowest idle one for the next shot.
  owner->getBullet(1)->hit();
  EXPECT_FALSE(owner->getBullet(1)->isFired());
  owner->flip = true;
  owner->shootBullet();
  EXPECT_TRUE(owner->getBullet(1)->isFired());
  // The start is mirrored with flip: 200 - 23 here, 200 + 23 before.
  EXPECT_EQ(*owner->getBullet(1)->getPosXP(), 177);
  owner->resetObj(true);
  for (int i = 0; i < owner->getNBullet(); ++i) EXPECT_FALSE(owner->getBullet(i)->isFired()) << i;
}

// The big crab lends its bullets 24 frames but gives them frames 38 to 40: they never fly.
TEST_F(Bullet, NeverFliesWithFramesItWasNotLent) {
  writeSolidSheet("big_crab.bmp", sheets::BIG_CRAB.grid);
  big_crab crab("big_crab.bmp", 0, 0, VSCR, 0, nullptr);
  crab.setCtrlXP(&heroX);
  crab.setCtrlYP(&heroY);
  crab.shootBullet();
  for (int i = 0; i < crab.getNBullet(); ++i) EXPECT_FALSE(crab.getBullet(i)->isFired()) << i;
}

}  // namespace
