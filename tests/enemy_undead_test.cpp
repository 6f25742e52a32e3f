#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "enemies/skeleton.h"
#include "enemies/zombie.h"
#include "enemy_world.h"
#include "support/harness.h"

namespace {

// What tells the two undead kinds apart, as seen from outside.
struct undead_case {
  const char* name;
  int framesToWalk;  // updates from the reset until walking begins
  int fallFrame, firstDeathFrame, deathEndFrame;
  int points;
  int lastHittableFrame;
};
const undead_case ZOMBIE = {"zombie", 95, 8, 14, 21, 50, 13};
const undead_case SKELETON = {"skeleton", 79, 7, 10, 17, 100, 9};

class Undead : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    writeSolidSheet("undead.bmp", sheets::ZOMBIE.grid);  // the skeleton is cut alike
    // A ledge one row above the floor over the first 40 columns.
    for (int c = 0; c < 40; ++c) stage.upper.push_back(c);
    stage.walls.push_back({50, enemy_stage::FLOOR_ROW, 16});
  }
  void build() {
    layer = stage.load();
    zo = std::make_unique<zombie>("undead.bmp", 0, 0, VSCR, 0, nullptr);
    sk = std::make_unique<skeleton>("undead.bmp", 0, 0, VSCR, 0, nullptr);
    zo->setPlatformMap(layer.get());
    sk->setPlatformMap(layer.get());
  }
  // One frame as the game runs it: drawn, then timed, moved and put on the ground.
  static void frame(undead& e) {
    e.place(0, 0);
    e.drawSprite(0, 0);
    e.timeSprite();
    e.animSprite();
    e.platformSprite();
  }
  // Resets the object at world x, facing right, and runs it until it walks.
  int untilWalking(undead& e, int x) {
    e.resetObj(true);
    e.worldX = x;
    int frames = 0;
    while (!e.isWalking() && frames < 1000) {
      frame(e);
      ++frames;
    }
    return frames;
  }
  struct subject {
    const undead_case& kind;
    undead& obj;
  };
  std::vector<subject> both() { return {{ZOMBIE, *zo}, {SKELETON, *sk}}; }

  static constexpr int LEDGE_Y = enemy_stage::UPPER_Y;
  harness::TempDir dir;
  enemy_stage stage;
  // Declared before the two objects that are given its address, so it is destroyed after them.
  std::unique_ptr<::map> layer;
  std::unique_ptr<zombie> zo;
  std::unique_ptr<skeleton> sk;
};

TEST_F(Undead, ResetRisesAtARandomPlaceOnTheTopmostPlatform) {
  stage.upper.clear();
  for (int c = 0; c < 40; ++c) stage.upper.push_back(c);
  stage.walls.clear();
  build();
  for (subject s : both())
    for (int trial = 0; trial < 30; ++trial) {
      // Far past the stage's 2560 pixels: a reset that went back to the start place would leave x
      // at 5000.
      s.obj.setStartX(5000);
      s.obj.resetObj(true);
      const int x = s.obj.worldX;
      ASSERT_GE(x, 0) << s.kind.name;
      ASSERT_LE(x, undead::PLACE_RANGE) << s.kind.name;
      frame(s.obj);
      frame(s.obj);
      EXPECT_TRUE(s.obj.isRising()) << s.kind.name;
      // The ledge covers columns 0 to 39, so x 1279 (column 39) stands at 448 and x 1280 (column
      // 40) on the floor at 480.
      EXPECT_EQ(s.obj.worldY, x / 32 < 40 ? LEDGE_Y : enemy_stage::FLOOR_Y) << s.kind.name << " at " << x;
    }
}

TEST_F(Undead, RisesOnItsRiseTimerThenWalksAtItsOwnPace) {
  build();
  for (subject s : both()) {
    // At 2000 the wall at 1616 lies behind and flat floor reaches to 2560, so nothing interrupts
    // the walk to the right.
    const int frames = untilWalking(s.obj, 2000);
    EXPECT_EQ(frames, s.kind.framesToWalk) << s.kind.name;
    const int x = s.obj.worldX;
    for (int i = 0; i < 30; ++i) frame(s.obj);
    // The zombie steps on every third frame, the skeleton every frame at its speed.
    const int expected = &s.kind == &ZOMBIE ? 10 : 30 * s.obj.getSpeed();
    EXPECT_EQ(s.obj.worldX - x, expected) << s.kind.name;
    EXPECT_EQ(s.obj.worldY, enemy_stage::FLOOR_Y) << s.kind.name;
    // The bound lets the lifetime drop by one a frame from 300: at least 175 for the zombie and
    // 191 for the skeleton.
    EXPECT_GE(s.obj.getLifetime(), 300 - frames - 30) << s.kind.name;
  }
}

// How many numbers the play stream gave since it was seeded with `seed`.
int drawsSince(unsigned seed) {
  random_stream replay(seed);
  int draws = 0;
  while (replay.getState() != playRandomState() && draws < 100) {
    replay.draw(0);
    ++draws;
  }
  return draws;
}

// A reset draws the lifetime and the place; only the skeleton, which has a speed to choose,
// draws a third number, so the zombies leave every later draw of a stage where it was.
TEST_F(Undead, OnlyTheSkeletonDrawsASpeed) {
  build();
  const struct {
    undead& obj;
    const char* name;
    int draws, slowest, fastest;
  } cases[] = {{*zo, "zombie", 2, 1, 1}, {*sk, "skeleton", 3, 1, 2}};
  for (const auto& c : cases)
    for (unsigned seed = 1; seed <= 20; ++seed) {
      seedRandomStreams(seed);
      c.obj.resetObj(true);
      EXPECT_EQ(drawsSince(seed), c.draws) << c.name;
      EXPECT_GE(c.obj.getSpeed(), c.slowest) << c.name;
      EXPECT_LE(c.obj.getSpeed(), c.fastest) << c.name;
    }
}

TEST_F(Undead, AWallAheadSinksItAtOnceAndItRisesElsewhere) {
  build();
  // The wall stands at pixel 16 of column 50: a mover heading right stops 1 or 2 pixels short.
  const int beforeWall = 50 * 32 + 14;
  for (subject s : both()) {
    s.obj.resetObj(true);
    s.obj.worldX = beforeWall;
    // Placed on the ground by its first rising frame, it meets the wall on the next.
    for (int i = 0; i < 3; ++i) frame(s.obj);
    ASSERT_TRUE(s.obj.isSinking()) << s.kind.name;
    EXPECT_EQ(s.obj.getActFrame(), s.kind.fallFrame) << s.kind.name;
    int frames = 0;
    while (s.obj.isSinking() && frames++ < 1000) frame(s.obj);
    EXPECT_TRUE(s.obj.isRising()) << s.kind.name;
    EXPECT_NE(s.obj.worldX, beforeWall) << s.kind.name;
    EXPECT_GE(s.obj.getLifetime(), 300) << s.kind.name;
  }
}

TEST_F(Undead, WalkingOffALedgeFallsStraightDownAndLandsOnTheFloor) {
  stage.walls.clear();
  build();
  for (subject s : both()) {
    // Four pixels short of the ledge's end at 1280, so little walking is needed before the drop.
    untilWalking(s.obj, 40 * 32 - 4);
    int fallFrames = 0, lastY = s.obj.worldY, fallX = 0;
    for (int i = 0; i < 60; ++i) {
      frame(s.obj);
      // Outside a fall lastY follows the object, so the first falling frame is measured from the
      // ledge's height.
      if (!s.obj.isFalling()) {
        lastY = s.obj.worldY;
        continue;
      }
      if (fallFrames++ == 0) fallX = s.obj.worldX;
      EXPECT_EQ(s.obj.worldX, fallX) << s.kind.name << " moves sideways while falling";
      EXPECT_LE(s.obj.worldY - lastY, 6) << s.kind.name;
      lastY = s.obj.worldY;
    }
    EXPECT_GT(fallFrames, 0) << s.kind.name;
    EXPECT_EQ(s.obj.worldY, enemy_stage::FLOOR_Y) << s.kind.name;
    EXPECT_TRUE(s.obj.isWalking()) << s.kind.name;
    EXPECT_GT(s.obj.worldX, fallX) << s.kind.name << " walks on after landing";
  }
}

TEST_F(Undead, AStrikeKillsPaysEveryTimeAndTheObjectRisesAgain) {
  build();
  for (subject s : both()) {
    untilWalking(s.obj, 2000);
    // untilWalking() stops right after the animation has switched to walking. One more frame draws
    // the walking picture, which sets the flags checked next.
    frame(s.obj);
    ASSERT_TRUE(s.obj.isHittable()) << s.kind.name;
    s.obj.setHitted(true);
    // A weapon and the magic in the same frame: both strikes are paid.
    EXPECT_EQ(s.obj.getScore(), s.kind.points) << s.kind.name;
    EXPECT_EQ(s.obj.getScore(), s.kind.points) << s.kind.name;
    // Only the animation step runs, so the first death picture is seen before timeSprite() is
    // called again.
    s.obj.animSprite();
    EXPECT_TRUE(s.obj.isDying()) << s.kind.name;
    EXPECT_FALSE(s.obj.isHittable()) << s.kind.name;
    EXPECT_EQ(s.obj.getActFrame(), s.kind.firstDeathFrame) << s.kind.name;
    int frames = 0;
    while (s.obj.isDying() && frames++ < 1000) {
      frame(s.obj);
      // isDying() is asked again because the frame that ends the death also passes here, and the
      // rule no longer applies to it.
      EXPECT_FALSE(s.obj.isHittable() && s.obj.isDying()) << s.kind.name << " is struck while dying";
    }
    EXPECT_EQ(s.obj.getActFrame(), 0) << s.kind.name;
    frame(s.obj);
    EXPECT_TRUE(s.obj.isRising()) << s.kind.name;
  }
}

TEST_F(Undead, ContactFlagsFollowTheFrame) {
  build();
  struct flag_case {
    int frame;
    bool harmful, hittable;
  };
  const flag_case zombieFlags[] = {
      {3, false, false}, {4, false, true}, {7, true, true}, {13, true, true}, {14, false, false}};
  const flag_case skeletonFlags[] = {
      {4, false, true}, {7, true, true}, {9, true, true}, {10, false, false}, {13, false, false}};
  for (const flag_case& c : zombieFlags) {
    zo->actFrame = c.frame;
    zo->place(0, 0);
    zo->drawSprite(0, 0);
    EXPECT_EQ(zo->canHit(), c.harmful) << "zombie frame " << c.frame;
    EXPECT_EQ(zo->isHittable(), c.hittable) << "zombie frame " << c.frame;
  }
  for (const flag_case& c : skeletonFlags) {
    sk->actFrame = c.frame;
    sk->place(0, 0);
    sk->drawSprite(0, 0);
    EXPECT_EQ(sk->canHit(), c.harmful) << "skeleton frame " << c.frame;
    EXPECT_EQ(sk->isHittable(), c.hittable) << "skeleton frame " << c.frame;
  }
}

TEST_F(Undead, TheSkeletonDrawsItsOverlayOnTheSideBehindIt) {
  build();
  const int overlayRow = makecol32(40 + 8 * 8, 90, 100);  // frame 8 of the second row
  for (bool facingLeft : {false, true}) {
    clear_to_color(VSCR, makecol32(0, 0, 0));
    sk->actFrame = 8;
    sk->flip = facingLeft;
    sk->worldX = 123;
    sk->worldY = 62;
    sk->place(0, 0);
    sk->drawSprite(0, 0);  // frame at (100, 50)
    const int x = facingLeft ? 100 + 15 + 45 : 100 - 15;
    EXPECT_EQ(getpixel(VSCR, x, 50 + 8 + 45), overlayRow) << (facingLeft ? "left" : "right");
  }
}

}  // namespace
