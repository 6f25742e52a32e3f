// The stage compiler: what it rejects, naming the file and line; the collision layers it
// derives from the drawn ground; ornaments drawn on the right side of their line; and a
// failed run leaving the data tree untouched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "art.h"
#include "stage.h"
#include "tree.h"

using namespace stagec;

namespace {

const std::string HEADER = "stage 0\nscreens 2 1\nback night_forest\n";

// The message of the fault a source makes, or "" when it compiles.
std::string faultOf(const std::string& text) {
  try {
    compileStage(parseStage("test.stage", text));
  } catch (const source_error& e) {
    return e.what();
  }
  return "";
}

struct bad_source {
  const char* name;
  std::string text;
  std::string fault;  // the start of the message
};

void PrintTo(const bad_source& s, std::ostream* os) { *os << s.name; }

class Rejected : public ::testing::TestWithParam<bad_source> {};

TEST_P(Rejected, NamesTheFileAndLine) {
  std::string fault = faultOf(GetParam().text);
  EXPECT_EQ(fault.substr(0, GetParam().fault.size()), GetParam().fault) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Rejected,
    ::testing::Values(
        bad_source{"unknownCommand", HEADER + "hill grass 0 64 100\n", "test.stage:4: unknown command 'hill'"},
        bad_source{"piecesBeforeSize", "stage 0\nground grass 0 64 100\n", "test.stage:2: 'screens' must come"},
        bad_source{"notANumber", HEADER + "ground grass 0 64 1x0\n", "test.stage:4: '1x0' is not a whole number"},
        bad_source{"faceOffTheHalfCell", HEADER + "ground grass 0 70 100\n", "test.stage:4: x 70 must be a multiple"},
        bad_source{"unknownMaterial", HEADER + "ground lava 0 64 100\n", "test.stage:4: unknown material 'lava'"},
        bad_source{"endsBeforeItStarts", HEADER + "\n\nledge stone 64 32 100\n", "test.stage:6: the piece must end"},
        bad_source{"belowTheStage", HEADER + "ground grass 0 64 300\n", "test.stage:4: y 300 is outside"},
        bad_source{"tooManyWords", HEADER + "ladder 16 32 96 128\n", "test.stage:4: expected: ladder X TOP BOTTOM"},
        bad_source{"stageOutOfRange", "stage 5\n", "test.stage:1: stage 5 is outside 0 to 4"},
        bad_source{"noBackPicture", "stage 0\nscreens 2 1\n", "test.stage:3: the source never names its 'back'"},
        bad_source{"ladderWithoutTop", HEADER + "ground grass 0 768 160\nladder 100 64 160\n",
                   "test.stage:5: no floor at the ladder's top"},
        bad_source{"surfacesTooClose", HEADER + "ground grass 0 768 188\nledge stone 0 64 162 4\n",
                   "test.stage:4: two surfaces meet in cell column 0, row 6 (also line 5)"},
        bad_source{"iciclesInTheAir", HEADER + "ground grass 0 768 160\ndeco icicles 100 40\n",
                   "test.stage:5: icicles at 100,40 hang from nothing"},
        bad_source{"rootsPastTheLedgeEnd", HEADER + "ledge stone 0 96 40\ndeco roots 90 64\n",
                   "test.stage:5: roots at 90,64 hang from nothing: no ledge or ceiling right above x 104"},
        bad_source{"groundFacesTooClose", HEADER + "ground grass 0 64 100\nground grass 96 768 60\n",
                   "test.stage:5: cell column 2, row 3 would need two walls"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Collision, SurfacesWallsAndLaddersFollowTheDrawnGround) {
  // Ground at y 607 up to x 128, a step up to 560 after it, a ledge with a ladder.
  compiled_stage c = compileStage(
      parseStage("test.stage",
                 "stage 0\nscreens 1 3\nback night_forest\nground grass 0 128 607\nground grass 128 400 560\n"
                 "ledge stone 192 320 448\nladder 200 448 560\n"));
  const collision& col = c.col;
  auto cell = [&](const std::vector<int>& grid, int x, int y) { return grid[size_t(y / 32) * col.cols + x / 32]; };
  // The surface 32 r - profile equals the y objects stand at; the floor is drawn 32 lower.
  int p = cell(col.platform, 50, 639);
  ASSERT_GE(p, 0);
  EXPECT_EQ(32 * 19 - col.profiles[p][50 % 32], 607);
  p = cell(col.platform, 300, 480);
  ASSERT_GE(p, 0);
  EXPECT_EQ(32 * 15 - col.profiles[p][300 % 32], 448);
  // A hero on the low ground, heading right, stops two pixels before the step's face.
  int w = cell(col.walls, 126, 607);
  ASSERT_GE(w, 0);
  EXPECT_EQ(col.wallDefs[w][0], 32);
  // The ladder: top code from the ledge's surface, middle cells, the foot at the floor.
  EXPECT_EQ(cell(col.stairs, 200, 448), 64 + 448 % 32);
  EXPECT_EQ(cell(col.stairs, 200, 500), 32);
  EXPECT_EQ(cell(col.stairs, 200, 560), 560 % 32);
  // Drawing touches one column and one row beyond the stage.
  EXPECT_EQ(c.main.cols, 13);
  EXPECT_EQ(c.main.rows, 22);
}

// The rows of the main picture where an ornament at (200, 100) draws, over what `under`
// alone draws.
std::pair<int, int> rowsDrawnBy(const std::string& name, const std::string& under = "") {
  auto draw = [&](const std::string& text) {
    stage_source s = parseStage("test.stage", HEADER + text);
    image main, top;
    drawStage(s, paintTerrain(s), main, top);
    return main;
  };
  const image alone = draw(under), main = draw(under + "deco " + name + " 200 100\n");
  int first = main.h, last = -1;
  for (int y = 0; y < main.h; ++y)
    for (int x = 0; x < main.w; ++x)
      if (main.get(x, y) != alone.get(x, y)) {
        first = std::min(first, y);
        last = std::max(last, y);
      }
  return {first, last};
}

TEST(Ornaments, StandingOnesEndAtTheFloorLine) {
  // Objects standing at y 100 have their feet drawn at row 132.
  for (const char* name : {"grave", "oak", "lamp", "reeds", "stump", "wall", "house", "townhouse", "cottage", "inn", "barrels", "blaze", "beams",
                           "weed", "driftwood", "post", "shells", "tower", "battlement", "candelabra", "statue", "throne"}) {
    auto [first, last] = rowsDrawnBy(name);
    EXPECT_LT(first, 132) << name;
    EXPECT_EQ(last, 131) << name;
  }
}

TEST(Ornaments, HangingOnesStartAtTheCeilingLine) {
  // Under a ledge whose underside is row 131, for those that must hang from something.
  for (const char* name : {"chain", "icicles", "banner", "roots", "stalactite"}) {
    auto [first, last] = rowsDrawnBy(name, "ledge stone 0 768 76\n");
    EXPECT_EQ(first, 132) << name;
    EXPECT_GT(last, 132) << name;
  }
}

TEST(Tree, AFaultyStageLeavesTheDataTreeAsItWas) {
  namespace fs = std::filesystem;
  // A folder of its own: several builds may run this test at the same time.
  char pattern[] = "/tmp/stagec-tree-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  fs::create_directories(dir / "maps" / "l1");
  std::ofstream(dir / "maps" / "l1" / "old") << "kept";
  std::ofstream(dir / "good.stage") << "stage 1\nscreens 1 1\nback fire_town\nground brick 0 400 150\n";
  std::ofstream(dir / "bad.stage") << "stage 0\nscreens 1 1\nback night_forest\nground mud 0 400 150\n";
  EXPECT_THROW(compileTree(dir.string(), {(dir / "good.stage").string(), (dir / "bad.stage").string()}), source_error);
  EXPECT_TRUE(fs::exists(dir / "maps" / "l1" / "old"));
  EXPECT_FALSE(fs::exists(dir / "maps" / "l2"));
  EXPECT_FALSE(fs::exists(dir / "obj"));
  EXPECT_FALSE(fs::exists(dir / ".stagec-new"));
  compileTree(dir.string(), {(dir / "good.stage").string()});
  EXPECT_TRUE(fs::exists(dir / "maps" / "l2" / "platform.dat"));
  EXPECT_TRUE(fs::exists(dir / "obj" / "mobile" / "mobile.bmp"));
  fs::remove_all(dir);
}

}  // namespace
