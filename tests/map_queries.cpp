// The collision queries of the main layer against one hand-made stage of three columns:
// column 0 is empty; column 1 has a rising ramp (row 2) over a flat platform (row 5);
// column 2 has a flat platform (row 1), a break (row 3) and a platform 4 pixels high (row 6).
#include <gtest/gtest.h>

#include "map_stage.h"
#include "support/harness.h"

namespace {

const int NONE = 7 * 32 + 328;  // the stage's no-platform answer

class MapQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    test_stage stage = emptyStage(3, 7, 3, 7);
    stage.text["platform.map"] =
        "-1 -1 -1\n"
        "-1 -1  0\n"
        "-1  2 -1\n"
        "-1 -1 -2\n"
        "-1 -1 -1\n"
        "-1  0 -1\n"
        "-1 -1  1\n";
    stage.text["platform.dat"] = "3\n" + flatProfile(0) + flatProfile(4) + rampProfile();
    stage.text["stair.map"] =
        "-1 -1 40\n"
        "10 -1 -1\n"
        "40 -1 -1\n"
        "70 -1 96\n" +
        uniformGrid(3, 3, "-1");
    stage.text["wall.map"] =
        "-1 -1 -1\n"
        "-1 -1 -1\n"
        "-1  0 -1\n"
        "-1 -1 -1\n"
        "-1  1 -1\n" +
        uniformGrid(3, 2, "-1");
    // A wall rising 20 pixels and one hanging 8 pixels, both at pixel column 16.
    stage.text["wall.dat"] = "2\n16 20\n16 40\n";
    layer = stage.load();
  }

  harness::TempDir dir;
  std::unique_ptr<map> layer;
};

struct point_case {
  int x, y, expected;
};

TEST_F(MapQueries, PlatformIsTheFirstSurfaceFromTheTopWithinEightPixels) {
  const point_case cases[] = {
      {5, 100, NONE},  // an empty column
      {42, 0, 54},     // falling onto the ramp: 64 - 10
      {42, 62, 54},    // 8 pixels inside still snaps up
      {42, 63, 160},   // 9 pixels below: the lower platform
      {42, 168, 160},
      {42, 169, NONE},
      {33, 71, 63},
      {33, 72, 160},   // the ramp's height follows the pixel column
      {70, 100, 188},  // a break never stops a fall
      {42, -31, 54},
      {42, -32, NONE},  // -31 / 32 is row 0; -32 is above the stage
      {-1, 50, NONE},
      {-32, 50, NONE},          // left of the stage
      {3 * 32 + 10, 50, NONE},  // beyond the file's columns
      {map::MAX_CELLS * 32 + 5, 50, NONE},
  };
  for (const point_case& c : cases)
    EXPECT_EQ(layer->getActPlatform(c.x, c.y), c.expected) << "at " << c.x << ", " << c.y;
}

TEST_F(MapQueries, PlatformLayersCountFromTheBottomIncludingBreaks) {
  struct layer_case {
    int x, y, maxLayer;
    bool clamp;
    int expected;
  };
  const layer_case cases[] = {
      {5, 100, 9, false, 0},  {42, 122, 9, false, 1},  // up to 38 pixels above the lower surface (160)
      {42, 121, 9, false, 2}, {42, 16, 9, false, 2},   // up to 38 above the ramp (54)
      {42, 15, 9, false, 0},  {42, 100, 1, true, 1},   // the clamp caps the count
      {42, 100, 1, false, 2}, {70, 100, 9, false, 3},  // the break is layer 2
      {70, 150, 9, false, 1}, {42, -32, 9, false, 0}, {-5, 100, 9, false, 0},
  };
  for (const layer_case& c : cases)
    EXPECT_EQ(layer->getActPlatLayer(c.x, c.y, c.maxLayer, c.clamp), c.expected)
        << "at " << c.x << ", " << c.y << " max " << c.maxLayer;
}

TEST_F(MapQueries, LayerValueTellsAPointSunkMoreThanTenPixels) {
  struct value_case {
    int x, y, layerNo, maxDist, expected;
  };
  const value_case cases[] = {
      {42, 170, 1, 999, NONE},  // exactly 10 below the surface at 160
      {42, 171, 1, 999, 1},    {42, 180, 1, 20, 1},
      {42, 181, 1, 20, NONE},  {42, 65, 2, 999, 2},     // 11 below the ramp at 54
      {70, 150, 2, 999, NONE},                          // layer 2 of column 2 is the break
      {70, 43, 3, 999, 3},     {70, 43, 4, 999, NONE},  // no fourth layer
      {42, -32, 2, 999, NONE},
  };
  for (const value_case& c : cases)
    EXPECT_EQ(layer->getActPlatLayerValue(c.x, c.y, c.layerNo, c.maxDist), c.expected)
        << "at " << c.x << ", " << c.y << " layer " << c.layerNo;
}

TEST_F(MapQueries, StairsAnswerInsideTheLadderWidthOnly) {
  const point_case cases[] = {
      {4, 69, 0},   {30, 69, 0},                 // code 40, outside the ladder's width
      {5, 64, 1},   {29, 95, 1},                 // code 40: the whole cell
      {10, 42, 1},  {10, 43, 0},                 // code 10: from the top down to pixel row 10
      {10, 101, 0}, {10, 102, 2}, {10, 127, 2},  // code 70: from pixel row 6 down
      {74, 106, 0},                              // 96 is no stair
      {74, -31, 1}, {74, -32, 0}, {-5, 69, 0},
  };
  for (const point_case& c : cases) EXPECT_EQ(layer->getActStair(c.x, c.y), c.expected) << "at " << c.x << ", " << c.y;
}

TEST_F(MapQueries, WallsStopAMoverTwoPixelsInFrontAndEnemiesOneNearerToo) {
  struct wall_case {
    bool left;
    int x, y, wall, enemyWall;
  };
  const wall_case cases[] = {
      {false, 46, 80, 1, 1},                           // heading right at pixel 14 of the cell
      {true, 50, 80, 1, 1},                            // heading left at pixel 18
      {false, 47, 80, 0, 1},  {true, 49, 80, 0, 1},    // one pixel nearer
      {false, 45, 80, 0, 0},  {true, 46, 80, 0, 0},    // too far, or behind the wall
      {false, 46, 76, 1, 1},  {false, 46, 75, 0, 0},   // the rising wall's top (20 pixels)
      {false, 46, 136, 1, 1}, {false, 46, 137, 0, 0},  // the hanging wall's foot (8 pixels)
      {false, 46, -32, 0, 0}, {true, -14, 80, 0, 0},
  };
  for (const wall_case& c : cases) {
    EXPECT_EQ(layer->getActWall(c.left, c.x, c.y), c.wall) << "at " << c.x << ", " << c.y;
    EXPECT_EQ(layer->getActPlatformEnemies(c.x, c.y, 2, c.left), c.enemyWall) << "enemy at " << c.x << ", " << c.y;
  }
}

TEST_F(MapQueries, EnemyPlatformTestLooksAtTheViewNotAtTheirHeight) {
  int viewY = 0;
  layer->setCtrlYP(&viewY);
  EXPECT_EQ(layer->getActPlatformEnemies(42, -100, 0, false), 54);
  viewY = -31;
  EXPECT_EQ(layer->getActPlatformEnemies(42, 50, 0, false), 54);
  viewY = -32;
  EXPECT_EQ(layer->getActPlatformEnemies(42, 50, 0, false), NONE);
}

TEST(MapLayer, ALayerWithoutCollisionFilesHasNothingToStandOn) {
  harness::TempDir dir;
  test_stage stage = emptyStage(3, 7, 3, 7);
  stage.collision = false;
  for (const char* name : {"platform.map", "platform.dat", "stair.map", "wall.map", "wall.dat"})
    stage.text.erase(name);  // never opened
  std::unique_ptr<map> back = stage.load();
  EXPECT_EQ(back->getActPlatform(42, 0), NONE);
  EXPECT_EQ(back->getActPlatLayer(42, 0, 9, false), 0);
  EXPECT_EQ(back->getActWall(false, 46, 80), 0);
  EXPECT_EQ(back->getActStair(10, 70), 0);
}

}  // namespace
