// The hero's movement, frame by frame on small stages: jumps, edges and steps, walls,
// ladders and the screen limits of the scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hero_player_world.h"

namespace {

const int FLOOR = hero_stage::FLOOR_Y;

class HeroMoves : public HeroWorld {
 protected:
  // The hero's y after each of n frames.
  std::vector<int> heightsOver(int n) {
    std::vector<int> ys;
    for (int i = 0; i < n; ++i) {
      frame();
      ys.push_back(hero->getGlobY());
    }
    return ys;
  }
};

TEST_F(HeroMoves, StandingJumpRises46PixelsFor21FramesAndFallsBackAtGrowingSpeed) {
  build(hero_stage(24), 100, FLOOR);
  press(KEY_ALT);
  frame();
  EXPECT_EQ(key[KEY_ALT], 0) << "the jump key acts once per press";
  const std::vector<int> ys = heightsOver(60);
  const auto peak = std::min_element(ys.begin(), ys.end());
  EXPECT_EQ(*peak, FLOOR - 46);
  EXPECT_EQ(ys[20], FLOOR - 46 + 2) << "the 21st frame is the first one down";
  EXPECT_EQ(ys[19], FLOOR - 46);
  int lastStep = 0;
  for (size_t i = 21; i < ys.size() && ys[i] != FLOOR; ++i) {
    const int step = ys[i] - ys[i - 1];
    EXPECT_GE(step, std::max(2, lastStep)) << "frame " << i;
    EXPECT_LE(step, 7) << "frame " << i;
    lastStep = step;
  }
  EXPECT_EQ(ys.back(), FLOOR) << "lands where he took off, and jumps only once";
  EXPECT_EQ(hero->getGlobX(), 100) << "a standing jump goes straight up";
}

TEST_F(HeroMoves, WalkingJumpCarriesTheTakeOffSpeedSeventyPixels) {
  build(hero_stage(24), 100, FLOOR);
  press(KEY_RIGHT);
  frames(5);
  press(KEY_ALT);
  frame();
  const int takeOffX = hero->getGlobX();
  release(KEY_RIGHT);
  const int air = framesUntil([&] { return hero->getGlobY() == FLOOR; });
  EXPECT_EQ(air, 34);
  frames(5);
  EXPECT_EQ(hero->getGlobX() - takeOffX, 70) << "the landing frame still moves on";
}

TEST_F(HeroMoves, BothArrowsWalkRight) {
  build(hero_stage(24), 100, FLOOR);
  press(KEY_LEFT);
  press(KEY_RIGHT);
  frames(11);
  EXPECT_EQ(hero->getGlobX(), 120);
  EXPECT_FALSE(hero->getFlip());
}

// Walking right off the floor of columns 0 to 5 onto another surface from column 6 on.
struct edge_case {
  const char* name;
  int row, profile;  // the surface beyond the edge: 32 * row - profile
  bool falls;
};

class HeroEdges : public HeroMoves, public ::testing::WithParamInterface<edge_case> {};

TEST_P(HeroEdges, StepsOfEightPixelsAreWalkedOverAndLargerOnesFallen) {
  const edge_case& c = GetParam();
  hero_stage s(24);
  const int profile = s.addProfile(c.profile);
  for (int col = 6; col < 24; ++col) {
    s.platform(col, hero_stage::FLOOR_ROW) = -1;
    s.platform(col, c.row) = profile;
  }
  build(s, 150, FLOOR);
  press(KEY_RIGHT);
  const int surface = 32 * c.row - c.profile;
  bool between = false;
  for (int i = 0; i < 60; ++i) {
    frame();
    const int y = hero->getGlobY();
    between |= y != FLOOR && y != surface;
  }
  EXPECT_EQ(hero->getGlobY(), surface);
  EXPECT_EQ(between, c.falls);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, HeroEdges,
                         ::testing::Values(edge_case{"down8", 6, 24, false}, edge_case{"up8", 5, 8, false},
                                           edge_case{"down12", 6, 20, true}, edge_case{"down32", 6, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walking right off the floor at column 6 into a drop to the surface of row `row`.
class HeroDrops : public HeroMoves {
 protected:
  void buildDrop(int row, int rows) {
    hero_stage s(24, rows);
    for (int col = 6; col < 24; ++col) {
      s.platform(col, hero_stage::FLOOR_ROW) = -1;
      s.platform(col, row) = 0;
    }
    build(s, 186, FLOOR);
  }
};

TEST_F(HeroDrops, FallingOffAnEdgeGainsOnePixelOfSpeedPerFrameUpToSevenAndCannotBeSteered) {
  buildDrop(13, 14);
  press(KEY_RIGHT);
  framesUntil([&] { return hero->getGlobY() > FLOOR + 8; });
  release(KEY_RIGHT);
  press(KEY_LEFT);
  press(KEY_ALT);
  const int x = hero->getGlobX();
  std::vector<int> ys = {hero->getGlobY()};
  for (int i = 0; i < 10; ++i) {
    frame();
    ys.push_back(hero->getGlobY());
    key[KEY_ALT] = 1;
  }
  for (size_t i = 2; i < ys.size(); ++i)
    EXPECT_EQ(ys[i] - ys[i - 1], std::min(7, ys[i - 1] - ys[i - 2] + 1)) << "frame " << i;
  EXPECT_EQ(hero->getGlobX(), x);
}

// A faster fall would step more than the landing tolerance past the ground in one frame.
TEST_F(HeroDrops, ALongFallLandsOnTheGroundBelow) {
  buildDrop(19, 21);
  press(KEY_RIGHT);
  frames(10);
  release(KEY_RIGHT);
  frames(120);
  EXPECT_EQ(hero->getGlobY(), 32 * 19) << "a fall of 448 pixels ends on the ground";
  EXPECT_EQ(hero->getDress(), player::STEEL);
}

// A wall rising 32 pixels at pixel column 16 of column 8, in the floor row and the two rows
// above it, so that it also stops a jump.
struct wall_case {
  const char* name;
  int startX;
  int arrow;
  bool jump;
  int stopX;
};

class HeroWalls : public HeroMoves, public ::testing::WithParamInterface<wall_case> {};

TEST_P(HeroWalls, AWallStopsTheHeroTwoPixelsInFrontOfIt) {
  const wall_case& c = GetParam();
  hero_stage s(24);
  const int w = s.addWall(16, 32);
  for (int row = 3; row <= 5; ++row) s.wall(8, row) = w;
  build(s, c.startX, FLOOR);
  press(c.arrow);
  frames(3);
  if (c.jump) press(KEY_ALT);
  frames(60);
  EXPECT_EQ(hero->getGlobX(), c.stopX);
}

INSTANTIATE_TEST_SUITE_P(Directions, HeroWalls,
                         ::testing::Values(wall_case{"right", 230, KEY_RIGHT, false, 8 * 32 + 14},
                                           wall_case{"left", 320, KEY_LEFT, false, 8 * 32 + 18},
                                           wall_case{"jumpRight", 230, KEY_RIGHT, true, 8 * 32 + 14}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ladder in column 10 from the floor (row 5) up to a platform in row 2 (surface 64).
class HeroLadder : public HeroMoves {
 protected:
  void SetUp() override {
    HeroMoves::SetUp();
    hero_stage s(24);
    s.platform(10, 2) = 0;
    s.stair(10, 5) = 0;  // the lower end: only at the floor line
    for (int row = 3; row <= 4; ++row) s.stair(10, row) = 40;
    s.stair(10, 2) = 64;
    ladder = s;
  }
  hero_stage ladder{24};
};

TEST_F(HeroLadder, UpUnderALadderCentresTheHeroAndClimbsOntoTheTop) {
  build(ladder, 10 * 32 + 8, FLOOR);
  press(KEY_UP);
  frame();
  EXPECT_EQ(hero->getGlobX(), 10 * 32 + 16);
  frame();
  EXPECT_EQ(hero->getActFrame(), 18);
  const int before = hero->getGlobY();
  frame();
  EXPECT_EQ(hero->getGlobY(), before - 2);
  frames(60);
  release(KEY_UP);
  frames(5);
  EXPECT_EQ(hero->getGlobY(), 64) << "left the ladder and stands on the platform above";
  EXPECT_EQ(hero->getActFrame(), 0);
}

TEST_F(HeroLadder, DownOnALadderTopClimbsDownToTheFloor) {
  build(ladder, 10 * 32 + 20, 64);
  press(KEY_DOWN);
  frame();
  frame();
  EXPECT_EQ(hero->getActFrame(), 23);
  frames(60);
  release(KEY_DOWN);
  frames(5);
  EXPECT_EQ(hero->getGlobY(), FLOOR);
  EXPECT_EQ(hero->getGlobX(), 10 * 32 + 16);
}

TEST_F(HeroLadder, OutsideTheLadderWidthUpDoesNothing) {
  build(ladder, 10 * 32 + 4, FLOOR);
  press(KEY_UP);
  frames(10);
  EXPECT_EQ(hero->getGlobY(), FLOOR);
  EXPECT_EQ(hero->getGlobX(), 10 * 32 + 4);
}

// Where the hero ends up on screen and in the world after walking a while, on a stage two
// screens wide (largest scroll 384).
struct scroll_case {
  const char* name;
  int startX, arrow, frames;
  int posX, globX, scrollX;
};

class HeroScroll : public HeroMoves, public ::testing::WithParamInterface<scroll_case> {};

TEST_P(HeroScroll, TheHeroIsHeldAtTheCentreAndStopsAtTheScreenEdgesAtTheEnds) {
  const scroll_case& c = GetParam();
  build(hero_stage(24), c.startX, FLOOR);
  press(c.arrow);
  frames(c.frames);
  release(c.arrow);
  frames(2);
  EXPECT_EQ(hero->getPosX(), c.posX);
  EXPECT_EQ(hero->getGlobX(), c.globX);
  EXPECT_EQ(*hero->getScrollXP(), c.scrollX);
}

INSTANTIATE_TEST_SUITE_P(Ends, HeroScroll,
                         ::testing::Values(scroll_case{"leftEnd", 60, KEY_LEFT, 40, 22, 22, 0},
                                           scroll_case{"middle", 300, KEY_RIGHT, 10, 192, 320, 128},
                                           scroll_case{"rightEnd", 700, KEY_RIGHT, 60, 366, 750, 384}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
