// The main layer's queries over the moving platforms: standing on them and running into them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/base/globals.h"
#include "small_worlds.h"
#include "map_stage.h"
#include "support/harness.h"
#include "world/mobile.h"

namespace {

const int NONE = 7 * 32 + 328;

// Two still platforms showing frame 1: faces 10 (right of the anchor, 20 high) and 12 (left
// of it, 22 high), surface 30 above the anchor. The first stands lower than the second.
class MapMobiles : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    small_worlds::writeSheet("mobile.bmp", sheets::MOBILE.grid);
    std::ofstream("mobile.dat") << harness::mobileTable({"0 0 0 0 0 0 0", "10 12 20 22 3 4 30"});
    layer = emptyStage(12, 7, 13, 8).load();
    lower = std::make_unique<mobile>("mobile.bmp", "mobile.dat", 200, 500, 1, 1, mobile::STILL, VSCR, 0, nullptr);
    upper = std::make_unique<mobile>("", "mobile.dat", 200, 480, 1, 1, mobile::STILL, VSCR, 1, lower.get());
    list[0] = lower.get();
    list[1] = upper.get();
    layer->setMobileP(list, 2);
  }

  harness::TempDir dir;
  std::unique_ptr<map> layer;
  std::unique_ptr<mobile> lower, upper;
  mobile* list[2];
};

TEST_F(MapMobiles, TheFirstActivePlatformWithinReachCarriesTheHero) {
  const int cases[][3] = {
      {200, 478, 470},                    // 8 pixels into the lower platform's surface
      {200, 479, NONE}, {200, 440, 470},  // above both: the first in the list wins
      {176, 470, 470},  {224, 470, 470},  // his centre (x + 23) within 24 pixels of the anchor
      {175, 470, NONE}, {225, 470, NONE}, {200, -32, NONE},
  };
  for (const auto& c : cases) EXPECT_EQ(layer->getActPlatformMobile(c[0], c[1]), c[2]) << "at " << c[0] << ", " << c[1];
  lower->resetObj(false);
  EXPECT_EQ(layer->getActPlatformMobile(200, 440), 450);
}

TEST_F(MapMobiles, APlatformsFacesStopTheHeroOnTwoColumns) {
  upper->resetObj(false);
  struct wall_case {
    bool left;
    int x, y, expected;
  };
  const wall_case cases[] = {
      {false, 184, 490, 1}, {false, 186, 490, 1},  // heading right: anchor + 10 - 26 or - 24
      {false, 185, 490, 0}, {false, 188, 490, 0}, {false, 184, 480, 1},
      {false, 184, 479, 0}, {false, 184, 501, 0},                       // 20 high
      {true, 214, 490, 1},  {true, 212, 500, 1},                        // heading left: anchor - 12 + 26 or + 24
      {true, 213, 490, 0},  {true, 214, 478, 1},  {true, 214, 477, 0},  // 22 high
      {true, 184, 490, 0},                                              // the right face only stops a leftward move
      {false, 184, -32, 0},
  };
  for (const wall_case& c : cases)
    EXPECT_EQ(layer->getActWallMobile(c.left, c.x, c.y), c.expected)
        << (c.left ? "left" : "right") << " at " << c.x << ", " << c.y;
  lower->resetObj(false);
  EXPECT_EQ(layer->getActWallMobile(false, 184, 490), 0);
}

TEST(MapMobilesNone, ALayerWithoutPlatformsHasNoneToOffer) {
  harness::TempDir dir;
  std::unique_ptr<map> layer = emptyStage(12, 7, 13, 8).load();
  EXPECT_EQ(layer->getActPlatformMobile(200, 470), NONE);
  EXPECT_EQ(layer->getActWallMobile(false, 184, 490), 0);
}

}  // namespace
