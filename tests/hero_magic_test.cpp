// The hero's magic: each cast's life time and pose tick, the casts that make no sprites, the
// rain's fall, burst and glide, the wall's pieces, the fountain's hero sprite, and impacts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/base/globals.h"
#include "hero/magic.h"
#include "small_worlds.h"
#include "support/harness.h"

namespace {

// A cast goes through shoot() and then one frame() a step. The cast object holds the addresses of
// heroX and heroY, so a test that makes a new one has to pass them again.
class Magic : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    small_worlds::writeSheet("magic.bmp", sheets::MAGIC.grid);
    cast = std::make_unique<magic>("magic.bmp", VSCR, 0, nullptr);
    cast->setPlayerXP(&heroX);
    cast->setPlayerYP(&heroY);
  }
  // The hero's world anchor is his screen anchor: the view does not scroll here.
  void shoot(int kind, bool left = false) {
    // The kind is not an argument of shoot(), so it has to be set on the cast first.
    cast->setActWeapon(kind);
    // The cast point is 19 right of and 8 below the hero's anchor: 169, 158 for a hero at 150,
    // 150.
    cast->shoot(heroX + 23 - 4, heroY + 12 - 4, left, 0, 1, false, false, false);
  }
  void frame() {
    cast->place(0, 0);
    cast->drawSprite(0, 0);
    cast->timeSprite();
    cast->animSprite();
  }
  // Steps the cast until it ends and returns the number of steps. A result equal to the limit
  // means it was still running, which the test of kinds without magic relies on.
  int framesWhileFired(int limit = 2000) {
    int frames = 0;
    while (cast->isFired() && frames < limit) {
      frame();
      ++frames;
    }
    return frames;
  }

  harness::TempDir dir;
  std::unique_ptr<magic> cast;
  int heroX = 150, heroY = 150;  // the hero's drawX and drawY
};

TEST_F(Magic, EachCastLastsItsTimeAndHoldsTheHeroInHisPoseForItsTick) {
  struct life_case {
    int kind, frames, tick;
  } cases[] = {{0, 100, 70}, {2, 38, 74}, {3, 100, 90}};
  for (const life_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    shoot(c.kind);
    EXPECT_EQ(cast->getTick(), c.tick);
    EXPECT_FALSE(cast->canHit()) << "not in the frame of the cast";
    // The first frame is stepped by hand to see canHit() turn true, so it is added back as the 1
    // in the count below.
    frame();
    EXPECT_TRUE(cast->canHit());
    EXPECT_EQ(1 + framesWhileFired(), c.frames);
  }
}

TEST_F(Magic, ACastWithAKindThatHasNoMagicBlocksCastingUntilAMagicKindHasRunItsTime) {
  for (int kind : {1, 4, 5}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    shoot(kind);
    // With these kinds the cast counts as fired but its time stands still, so the loop runs into
    // its limit of 300.
    EXPECT_EQ(framesWhileFired(300), 300) << "nothing runs the time out";
    for (int i = 0; i < magic::N_SPRITES; ++i) {
      EXPECT_FALSE(cast->isSpriteShown(i));
      EXPECT_FALSE(cast->canSpriteStrike(i));
    }
    // Changing the kind is enough, without a new shot: the same cast now runs out. It takes the
    // full 100 frames because the 300 before used up none of its time, and it leaves the cast free
    // for the next kind.
    cast->setActWeapon(0);
    EXPECT_EQ(framesWhileFired(), 100);
  }
}

TEST_F(Magic, RainDropsFallInStepsBurstAtTheHerosHeightAndGlideOffToBothSides) {
  shoot(0);
  int lastY = *cast->getPosYP();
  int steps = 0;
  // Drop 0 is followed alone. The limit ends the loop if it never bursts, and the state check
  // after it then fails.
  while (cast->getState(0) == magic::FALLING && steps < 200) {
    frame();
    const int y = cast->getPosYP()[0];
    // A falling drop either stays where it is or drops a whole 48 pixels, with nothing in between.
    EXPECT_TRUE(y == lastY || y == lastY + 48) << "frame " << steps;
    lastY = y;
    ++steps;
  }
  ASSERT_EQ(cast->getState(0), magic::BURSTING);
  EXPECT_GT(cast->getY(0), heroY - 24);
  const int burstX = cast->getX(0), burstY = cast->getY(0);
  // The checks come before the step, so the state just after the burst is the first of the 16 and
  // the sixteenth step leads to gliding.
  for (int i = 0; i < 16; ++i) {
    EXPECT_FALSE(cast->isSpriteShown(0)) << "a bursting drop is not shown";
    EXPECT_TRUE(cast->canSpriteStrike(0)) << "but strikes for its 16 frames, frame " << i;
    EXPECT_EQ(cast->getX(0), burstX);
    EXPECT_EQ(cast->getY(0), burstY);
    frame();
  }
  ASSERT_EQ(cast->getState(0), magic::GLIDING);
  while (cast->getState(1) != magic::GLIDING && cast->isFired()) frame();
  // Both positions are taken at the same moment, once drop 1 glides too, so the same three steps
  // serve for both: 8 pixels each, 24 in all, in opposite directions.
  const int x0 = cast->getPosXP()[0], x1 = cast->getPosXP()[1];
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(cast->getPosXP()[0] - x0, 24) << "even drops glide right";
  EXPECT_EQ(cast->getPosXP()[1] - x1, -24) << "odd drops glide left";
  while (cast->getState(0) == magic::GLIDING && cast->isFired()) frame();
  EXPECT_EQ(cast->getState(0), magic::OFF);
  EXPECT_GT(cast->getX(0), 432);
}

TEST_F(Magic, TheWallStandsAroundTheCastPointAndIsMirroredFacingLeft) {
  const int cx = heroX + 19, cy = heroY + 8;  // the cast point
  struct piece {
    // Offsets from the cast point. Mirroring swaps -47 and 48, so it is not a plain change of
    // sign: sprite 0 stands at 122 facing right and at 217 facing left. Sprite 3 is in the middle
    // and stays.
    int sprite, dxRight, dxLeft, dy;
  } pieces[] = {{0, -47, 48, -2}, {1, 48, -47, -2}, {2, -47, 48, -49}, {3, 0, 0, -49}, {4, 48, -47, -49}};
  for (bool left : {false, true}) {
    // A new cast for each side, as no frame is stepped here and the one before is still fired.
    cast = std::make_unique<magic>("magic.bmp", VSCR, 0, nullptr);
    cast->setPlayerXP(&heroX);
    cast->setPlayerYP(&heroY);
    shoot(2, left);
    for (const piece& p : pieces) {
      EXPECT_EQ(cast->getPosXP()[p.sprite] - cx, left ? p.dxLeft : p.dxRight) << "sprite " << p.sprite;
      EXPECT_EQ(cast->getPosYP()[p.sprite] - cy, p.dy) << "sprite " << p.sprite;
      EXPECT_TRUE(cast->isSpriteShown(p.sprite));
    }
    // The wall has five pieces; the sprites after them must not strike.
    for (int i = 5; i < 8; ++i) EXPECT_FALSE(cast->canSpriteStrike(i)) << "sprite " << i;
  }
}

TEST_F(Magic, TheFountainsHeroSpriteChangesItsPictureAfterAQuarterOfTheCast) {
  shoot(3);
  int first = 0;
  for (int i = 0; i < 60; ++i) {
    // Read before the step, since the picture follows the time left at that point. The cast starts
    // with 800, so step 25, counting from 0, still reads 600 and is not late; step 26 reads 592.
    const bool late = cast->getTimeLeft() < 600;  // 25 frames of 8 time units each
    frame();
    EXPECT_EQ(cast->getFrame(magic::HERO_SPRITE), late ? 54 : 53) << "frame " << i;
    if (!late) ++first;
  }
  // Steps 0 to 25 show the first picture, which makes 26.
  EXPECT_EQ(first, 26) << "the picture drawn before the 25th step counts too";
  EXPECT_EQ(cast->getX(magic::HERO_SPRITE), heroX - 3);
  EXPECT_EQ(cast->getY(magic::HERO_SPRITE), heroY - 2);
}

TEST_F(Magic, FountainSparksRiseSinkAndComeBackToTheHero) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    cast = std::make_unique<magic>("magic.bmp", VSCR, 0, nullptr);
    cast->setPlayerXP(&heroX);
    cast->setPlayerYP(&heroY);
    shoot(3, left);
    for (int i : {2, 3}) {
      // Begins with the state right after the shot and grows on changes alone, so the comparison
      // checks the order of the states and not their length.
      std::vector<int> states = {cast->getState(i)};
      while (cast->isFired()) {
        frame();
        if (cast->getState(i) != states.back()) states.push_back(cast->getState(i));
      }
      EXPECT_EQ(states, (std::vector<int>{magic::RISING, magic::SINKING, magic::GLIDING, magic::OFF}))
          << "sprite " << i;
      // X is compared with the hero's anchor at 150, with 10 pixels of room either way.
      EXPECT_NEAR(cast->getX(i), heroX, 10) << "sprite " << i << " came back";
      // The loop above ran the cast to its end, so the next sprite needs a new one to be watched
      // from its start.
      shoot(3, left);
    }
  }
}

TEST_F(Magic, StrikesShowImpactsButNeverEndTheCast) {
  shoot(3);
  frame();
  // Soft and hard hits on three different sprites, so that either kind would show if it cut the
  // cast short.
  cast->hitSoft(2);
  cast->hitHard(3);
  cast->hitSoft(4);
  EXPECT_TRUE(cast->isFired());
  EXPECT_TRUE(cast->canHit());
  // One step by hand and 99 here: the same 100 frames as a fountain that strikes nothing.
  EXPECT_EQ(1 + framesWhileFired(), 100);
}

}  // namespace
