/*
 * Plays one turtle on a small stage with a floor and a ledge, and checks its cycle of waiting,
 * entering, walking, shooting, dying and waiting again. A test either lets the turtle enter by
 * itself through framesToEnter() or puts it straight into a state with putIn(), then plays frames
 * and reads the outcome. The turtle reads the hero's position through pointers into the fixture,
 * so a test moves the hero by assigning to heroX. The random streams are seeded for each test,
 * which makes its entries repeatable.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "core/base/helpers.h"
#include "core/base/globals.h"
#include "enemies/turtle.h"
#include "enemy_play.h"
#include "support/harness.h"

namespace {

struct open_turtle : opened<turtle> {
  using opened<turtle>::opened;
  // The landing test calls this after putIn, so that the reset in there cannot undo it.
  void setGravity(int g) { gravity = g; }
};

class Turtle : public HeadlessTest {
 protected:
  static constexpr int FLOOR = enemy_stage::FLOOR_Y, LEDGE = enemy_stage::UPPER_Y;
  // The first pixel past the ledge: column 40 ends at 41 * 32 - 1 = 1311, so this is 1312.
  static constexpr int LEDGE_END = 41 * 32;  // the ledge covers columns 20 to 40

  void SetUp() override {
    HeadlessTest::SetUp();
    seedRandomStreams(7);
    writeSolidSheet("turtle.bmp", {19, 3, 62, 40, false});
    // The ledge columns have to be listed before load(), which builds the map from them.
    for (int c = 20; c <= 40; ++c) stage.upper.push_back(c);
    layer = stage.load();
    shell = std::make_unique<open_turtle>("turtle.bmp", 0, 0, VSCR, 0, nullptr);
    shell->setPlatformMap(layer.get());
    shell->setCtrlXP(&heroX);
    shell->setCtrlYP(&heroY);
  }
  // The view follows the hero: with the hero at (1000, 480) its corner is at (808, 330).
  void frame() { playFrame(*shell, heroX - 192, heroY - 150); }
  // Frames until the waiting turtle enters play, or -1 when it did not within `limit`.
  int framesToEnter(int limit) {
    // Counting starts at 1, so a result above 0 means that the turtle entered, even on the very
    // first frame.
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (shell->getState() != turtle::WAITING) return n;
    }
    return -1;
  }
  // In state s at (x, y), moving by (dx, dy).
  void putIn(int s, int x, int y, int dx, int dy) {
    // The reset comes first; after the other calls it could wipe out the state and place they set.
    shell->resetObj(true);
    shell->setState(s);
    shell->worldX = x;
    shell->worldY = y;
    shell->setMove(dx, dy);
  }
  int strike() {
    shell->setHitted(true);
    // The pay is read before the frame is played, while the strike is still fresh; the frame then
    // lets the turtle react to it.
    const int pay = shell->getScore();
    frame();
    return pay;
  }

  harness::TempDir dir;
  enemy_stage stage;
  std::unique_ptr<::map> layer;
  std::unique_ptr<open_turtle> shell;
  int heroX = 1000, heroY = FLOOR;
};

TEST_F(Turtle, EntersPlayOnlyWhileTheHeroIsInsideItsStretch) {
  struct range_case {
    int heroX;
    bool enters;
  };
  // Both ends are exclusive: 200 and 1900 keep it waiting, one pixel further in lets it enter. A
  // case that expects no entry plays the full 3000 frames.
  const range_case cases[] = {{200, false}, {201, true}, {1899, true}, {1900, false}};
  for (const range_case& c : cases) {
    heroX = c.heroX;
    shell->resetObj(true);
    EXPECT_EQ(framesToEnter(3000) > 0, c.enters) << "hero x " << c.heroX;
  }
}

TEST_F(Turtle, DropsInAsAShellOrWalksInBesideTheHero) {
  heroX = 1800;  // both sides clear of the ledge
  bool dropped = false, walkedInLeft = false, walkedInRight = false;
  // Forty entries give the drop and both walking sides room to turn up; the last check needs each
  // of them at least once.
  for (int entry = 0; entry < 40; ++entry) {
    shell->resetObj(true);
    ASSERT_GT(framesToEnter(5000), 0);
    const int offset = shell->getWorldX() - heroX;
    if (shell->getState() == turtle::FALLING) {
      dropped = true;
      // The offset is taken without its sign removed, so a drop has to be on the hero's right. The
      // 2 pixels allow for a step already made in the frame of entry.
      EXPECT_GE(offset, 200 - 2);
      EXPECT_LE(offset, 400);
      EXPECT_LT(shell->getWorldY(), heroY - 190) << "it drops from above the hero";
      EXPECT_TRUE(shell->getFlip());
    } else {
      ASSERT_EQ(shell->getState(), turtle::WALKING_IN);
      EXPECT_EQ(shell->getWorldY(), FLOOR) << "it walks in on the ground";
      // It enters 200 to 400 pixels away, walking toward the hero.
      EXPECT_GE(std::abs(offset), 200 - 2);
      EXPECT_LE(std::abs(offset), 400 + 2);
      // A set flip means facing left, which is toward the hero for a turtle standing to the right.
      EXPECT_EQ(shell->getFlip(), offset > 0);
      (offset > 0 ? walkedInRight : walkedInLeft) = true;
    }
  }
  EXPECT_TRUE(dropped && walkedInLeft && walkedInRight);
}

TEST_F(Turtle, AShellLandsBouncesRestsAndComesOutHardUntilItIsOut) {
  heroX = 1800;  // clear of the ledge
  putIn(turtle::FALLING, heroX, FLOOR - 150, 0, 1);
  shell->setGravity(1);
  std::set<int> seen;
  int frames = 0;
  while (shell->getState() != turtle::WALKING && frames < 5000) {
    frame();
    ++frames;
    seen.insert(shell->getState());
    // The shell may dip up to 7 pixels below the surface while landing; the exact height is
    // checked once it walks.
    ASSERT_LE(shell->getWorldY(), FLOOR + 7) << "it lands on the floor";
    ASSERT_NE(shell->getState(), turtle::WAITING);
    // Placed and drawn again so that the contact flags read below belong to the animation frame
    // now reached.
    shell->place(heroX - 192, heroY - 150);
    shell->drawSprite(heroX - 192, heroY - 150);
    // Frames 0 to 5 show the shell, which is hard and cannot be struck; from frame 6 on both are
    // reversed. Touching the turtle harms the hero throughout.
    const bool inShell = shell->getActFrame() <= 5;
    ASSERT_EQ(shell->isHard(), inShell) << "frame " << shell->getActFrame();
    ASSERT_EQ(shell->isHittable(), !inShell) << "frame " << shell->getActFrame();
    ASSERT_TRUE(shell->canHit());
  }
  EXPECT_EQ(shell->getState(), turtle::WALKING);
  EXPECT_EQ(shell->getWorldY(), FLOOR);
  EXPECT_TRUE(seen.count(turtle::RESTING) && seen.count(turtle::EMERGING));
}

TEST_F(Turtle, AWalkerTurnsAtAnEdgeWhileOneWalkingInFollowsTheGroundDown) {
  struct edge_case {
    const char* what;
    int state;
    bool goesDown;
  };
  const edge_case cases[] = {{"walking", turtle::WALKING, false}, {"walking in", turtle::WALKING_IN, true}};
  for (const edge_case& c : cases) {
    // It starts at 1308, 4 pixels before the edge, and the floor lies 32 pixels below the ledge,
    // at 480 instead of 448.
    putIn(c.state, LEDGE_END - 4, LEDGE, 1, 0);
    shell->actFrame = 8;
    bool down = false;
    for (int i = 0; i < 12 && !down; ++i) {
      frame();
      down = shell->getWorldY() == FLOOR;
    }
    EXPECT_EQ(down, c.goesDown) << c.what;
    if (!c.goesDown) {
      EXPECT_LT(shell->getWorldX(), LEDGE_END) << c.what;
    }
  }
}

TEST_F(Turtle, LeftBehindItLeavesPlayWhateverItWasDoing) {
  struct far_case {
    const char* what;
    int state;
    int dx, y;  // from the hero
  };
  const far_case cases[] = {
      {"walking, 401 to the right", turtle::WALKING, 401, 0},
      {"walking, 401 to the left", turtle::WALKING, -401, 0},
      {"dying", turtle::DYING, 401, 0},
      {"falling below the stage", turtle::FALLING, 0, 991 - FLOOR},
  };
  for (const far_case& c : cases) {
    // For the last case this gives y = 480 + (991 - 480) = 991, straight below the hero, so
    // distance to the side plays no part.
    putIn(c.state, heroX + c.dx, heroY + c.y, 0, 0);
    // Dying starts at frame 19, so 20 is a frame inside that animation; 8 is a walking frame.
    shell->actFrame = c.state == turtle::DYING ? 20 : 8;
    frame();
    EXPECT_EQ(shell->getState(), turtle::WAITING) << c.what;
    shell->place(heroX - 192, heroY - 150);
    shell->drawSprite(heroX - 192, heroY - 150);
    EXPECT_FALSE(shell->canHit() || shell->isHittable()) << c.what;
  }
  // The limit itself still counts as near: 400 stays in play, while 401 in the table above leaves.
  putIn(turtle::WALKING, heroX + 400, heroY, 0, 0);
  frame();
  EXPECT_NE(shell->getState(), turtle::WAITING) << "400 pixels away it stays";
  // The stretch ends before 1900 and decides only about entering; a turtle already in play is held
  // to the distance from the hero.
  heroX = 2100;  // out of its stretch: it plays on all the same
  putIn(turtle::WALKING, heroX + 100, heroY, 0, 0);
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_NE(shell->getState(), turtle::WAITING) << "out of its stretch";
}

TEST_F(Turtle, EveryEntryTakesTwoStrikesAndOnlyTheSecondPays) {
  putIn(turtle::WALKING, heroX + 100, heroY, 1, 0);
  EXPECT_EQ(strike(), 0);
  EXPECT_EQ(shell->getEnergy(), 1);
  // At 1000 pixels it is past the limit of 400 and goes back to waiting, which restores its energy
  // from 1 to 2.
  shell->worldX = heroX + 1000;  // left behind with one strike taken
  frame();
  EXPECT_EQ(shell->getEnergy(), 2);
  ASSERT_GT(framesToEnter(5000), 0);
  // strike() sets the hit directly, without a contact test, so it counts even when the turtle came
  // in as a hard shell.
  EXPECT_EQ(strike(), 0);
  EXPECT_EQ(strike(), 200);
  EXPECT_EQ(shell->getState(), turtle::DYING);
  EXPECT_EQ(shell->getActFrame(), 19);
  int frames = 0;
  while (shell->getState() == turtle::DYING && frames < 500) {
    frame();
    ++frames;
  }
  EXPECT_EQ(shell->getState(), turtle::WAITING);
  EXPECT_TRUE(shell->isActive()) << "it waits for its next entry";
}

// The shooting animation fires one shot at frame 17, from 23 pixels ahead of the anchor;
// with all three bullets in flight it fires none.
TEST_F(Turtle, ShootsOnceFromAheadOfItsMouthUnlessAllItsBulletsFly) {
  struct shot_case {
    const char* what;
    int busyBullets;
  };
  const shot_case cases[] = {{"free bullets", 0}, {"all in flight", 3}};
  for (const shot_case& c : cases) {
    putIn(turtle::SHOOTING, heroX + 100, heroY, 1, 0);
    shell->flip = true;
    // Two frames before the shot at 17, so the run passes through the firing frame.
    shell->actFrame = 15;
    for (int i = 0; i < c.busyBullets; ++i) shell->getBullet(i)->shoot(heroX, heroY, heroX, 0, false);
    int frames = 0;
    while (shell->getState() == turtle::SHOOTING && frames < 200) {
      frame();
      ++frames;
    }
    EXPECT_EQ(shell->getState(), turtle::WALKING) << c.what;
    EXPECT_EQ(shell->getActFrame(), 8) << c.what;
    if (c.busyBullets == 0) {
      EXPECT_TRUE(shell->getBullet(0)->isFired()) << c.what;
      EXPECT_FALSE(shell->getBullet(1)->isFired()) << c.what;
      bullet* shot = shell->getBullet(0);
      // Back along its flight to where it left.
      EXPECT_LT(*shot->getPosXP(), heroX + 100 - 23 + 3) << c.what;
      // Facing left, the shot leaves from 1100 - 23 = 1077 and flies on toward smaller x, so it
      // has to be found between 900 and 1080.
      EXPECT_GT(*shot->getPosXP(), heroX - 100) << c.what;
    } else {
      // Still on their way straight up from where the test shot them.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(*shell->getBullet(i)->getPosXP(), heroX) << c.what;
    }
  }
}

}  // namespace
