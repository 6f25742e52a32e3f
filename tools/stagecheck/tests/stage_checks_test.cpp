// The checker's walker and sighting checks on a small stage of its own: ground with a gap,
// compiled by the stage compiler and loaded through the game's map class.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "checks.h"
#include "mobile.h"
#include "reach.h"
#include "stage.h"

namespace {

namespace fs = std::filesystem;

// Three screens of ground at y 150 with a gap from 256 to 320, and a step up to 130 from
// 640 on; two screens high, so the view follows the hero and sees only near him.
const char* SOURCE =
    "stage 0\nscreens 3 2\nback night_forest\n"
    "ground grass 0 256 150\nground grass 320 640 150\nground grass 640 1152 130\n";

class StageChecks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
  }
  void SetUp() override {
    char pattern[] = "/tmp/stagecheck-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    fs::create_directories(dir / "data" / "maps" / "l1");
    stagec::writeStage(stagec::compileStage(stagec::parseStage("fixture.stage", SOURCE)),
                       (dir / "data" / "maps" / "l1").string());
    fs::create_directories(dir / "data" / "obj" / "mobile");
    stagec::writeMobile((dir / "data" / "obj" / "mobile").string());
    before = fs::current_path();
    fs::current_path(dir);
    plan = {0, {"start", 50, 150}, {"restart", 400, 150}, {"king", 1000, 130}, 399, 0, {}, {}, {}, {}, {}, {}};
  }
  void TearDown() override {
    fs::current_path(before);
    fs::remove_all(dir);
  }
  faults walkerFaults() {
    stage_world w(plan);
    faults out;
    checkWalkers(w, out);
    return out;
  }

  fs::path dir, before;
  stage_survey plan;
};

struct walk_case {
  const char* name;
  walker who;
  const char* fault;  // "" when the walker's way has ground all along
};

void PrintTo(const walk_case& c, std::ostream* os) { *os << c.name; }

class WalkerGround : public StageChecks, public ::testing::WithParamInterface<walk_case> {};

TEST_P(WalkerGround, EveryXOfTheWayHasGroundAtTheWalkersHeight) {
  plan.walkers = {GetParam().who};
  const faults found = walkerFaults();
  if (*GetParam().fault == '\0') {
    EXPECT_TRUE(found.empty()) << found.front();
  } else {
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), GetParam().fault);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WalkerGround,
    ::testing::Values(
        walk_case{"onGround", {"giant", 1, 100, 150, 40, 240, walk_rule::AT_HEIGHT}, ""},
        walk_case{"overTheGap",
                  {"giant", 2, 100, 150, 40, 300, walk_rule::AT_HEIGHT},
                  "giant slot 2: no ground within 8 pixels of y 150 at x 256"},
        walk_case{"fromAStartBeyondItsStretch",
                  {"giant", 3, 500, 150, 100, 200, walk_rule::AT_HEIGHT},
                  "giant slot 3: no ground within 8 pixels of y 150 at x 319"},
        walk_case{"upAStepTooHigh",
                  {"boar", 0, 500, 150, 400, 700, walk_rule::ON_GROUND},
                  "boar slot 0: no ground within 8 pixels of y 150 at x 640"},
        walk_case{"highestGroundOverTheStep",
                  {"fire grizzly", 1, 500, 150, 400, 700, walk_rule::HIGHEST},
                  "fire grizzly slot 1: no ground within 8 pixels of y 150 at x 640"},
        walk_case{"highestGroundBeforeTheStep", {"fire grizzly", 2, 500, 150, 400, 630, walk_rule::HIGHEST}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageChecks, APitWiderThanARunningJumpClearsWithRoomToSpareIsNamed) {
  stage_world w(plan);
  faults found;
  checkPits(w, found);
  EXPECT_EQ(found, (faults{"the pit from x 256 to 320 is 64 pixels wide, more than the 56 a running jump clears "
                           "with room to spare"}));
  plan.platforms = {{288, 150, 23}};  // a slab over the middle of it
  stage_world bridged(plan);
  found.clear();
  checkPits(bridged, found);
  EXPECT_TRUE(found.empty());
}

TEST_F(StageChecks, WaterDrawnOverTheGroundIsNamedAndOverTheGapIsNot) {
  plan.waters = {{256, 320, 420}, {100, 400, 420}};
  stage_world w(plan);
  faults found;
  checkWater(w, found);
  EXPECT_EQ(found, (faults{"the water drawn from x 100 to 400 at y 420 covers drawn ground at x 100"}));
}

// The play bot follows this way: it must start where the hero does and go on, place by
// place, to the king's ledge.
TEST_F(StageChecks, TheWayToTheKingRunsFromTheStartOverTheGapAndUpTheStep) {
  stage_world w(plan);
  std::vector<standing_place> way;
  ASSERT_TRUE(reachable(w, plan.start.x, plan.start.y, plan.king.x - KING_REACH, nullptr, &way).found);
  ASSERT_GE(way.size(), 3u);
  EXPECT_EQ(way.front().x, plan.start.x);
  EXPECT_EQ(way.front().y, plan.start.y);
  EXPECT_GE(way.back().x, plan.king.x - KING_REACH);
  EXPECT_EQ(way.back().y, 130) << "on the step";
  // In order: before the gap, then once over it and never back (a place may step back for
  // a run-up).
  const auto over = std::find_if(way.begin(), way.end(), [](const standing_place& p) { return p.x >= 320; });
  ASSERT_NE(over, way.end());
  EXPECT_TRUE(std::all_of(way.begin(), over, [](const standing_place& p) { return p.x <= 256; }));
  EXPECT_TRUE(std::all_of(over, way.end(), [](const standing_place& p) { return p.x >= 320; }));
}

TEST_F(StageChecks, AnEnemyOutOfEveryViewOnTheWayIsNamed) {
  plan.enemies = {{"plant", 0, 600, 600, 150}, {"plant", 1, 600, 600, 420}, {"volture", 0, 0, 900, 420}};
  plan.walkers = {{"giant", 4, 800, 420, 700, 900, walk_rule::AT_HEIGHT}};
  stage_world w(plan);
  faults found;
  checkRoutes(w, found);
  EXPECT_EQ(found,
            (faults{"plant slot 1 at x 600, y 420: never in view on the way from the start to the king",
                    "volture slot 0 at x 0 to 900, y 420: never in view on the way from the start to the king",
                    "giant slot 4 at x 699 to 901, y 420: never in view on the way from the start to the king"}));
}

}  // namespace
