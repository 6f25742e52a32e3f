// Stage files are untrusted: every fault stops start-up with a message naming the file.
#include <gtest/gtest.h>

#include <cstdio>

#include "map_stage.h"
#include "support/harness.h"

namespace {

// A 2 x 2 window over 3 x 3 cells, one flat profile and one wall.
test_stage goodStage() {
  test_stage stage = emptyStage(2, 2, 3, 3);
  stage.text["platform.dat"] = "1\n" + flatProfile(0);
  stage.text["wall.dat"] = "1\n16 20\n";
  return stage;
}

TEST(MapLoading, AGoodStageLoads) {
  harness::TempDir dir;
  std::unique_ptr<map> layer = goodStage().load();
  EXPECT_EQ(layer->getTotCol(), 2);
  EXPECT_EQ(layer->getNoPlatformY(), 2 * 32 + 328);
}

TEST(MapLoading, BadFilesAreRejectedNamingTheFile) {
  struct bad_file {
    const char* file;
    std::string contents;
    const char* message;  // after the quoted file name
  };
  const std::string header = "2 2 32 32 1 1 3 3\n";
  const bad_file cases[] = {
      {"1.map", header + "0 0 0\n0 0 0\n0 0\n", "ends early"},
      {"1.map", header + "0 0 0\n0 zz 0\n0 0 0\n", "not a number"},
      {"1.map", header + "0 0 0\n0 400 0\n0 0 0\n", "tile 400 .*beyond"},
      {"1.map", header + "0 0 0\n0 2 0\n0 0 0\n", "tile 2 .*does not hold"},  // a 2-tile sheet
      {"1.map", "2 2 32 32 1 1 301 3\n", "column count"},
      {"1.map", "12 7 32 32 26 1 3 3\n", "stage width"},
      {"1.map", "2 2 0 32 1 1 3 3\n", "tile height"},
      {"1.map", "2 2 32 33 1 1 3 3\n", "tile width"},
      {"platform.map", "-1 -1 -1\n-1 1 -1\n-1 -1 -1\n", "profile 1 .*beyond"},
      {"platform.map", "-1 -1 -1\n-1 -3 -1\n-1 -1 -1\n", "-3 .*no platform profile"},
      {"platform.map", "-1 -1 -1\n", "ends early"},
      {"platform.dat", "101\n", "profile count"},
      {"platform.dat", "1\n" + uniformGrid(31, 1, "0"), "ends early"},
      {"stair.map", "-1 -1\n", "ends early"},
      {"wall.map", "-1 -1 -1\n-1 1 -1\n-1 -1 -1\n", "wall definition 1 .*beyond"},
      {"wall.dat", "51\n", "wall count"},
      {"wall.dat", "1\n16\n", "ends early"},
  };
  for (const bad_file& c : cases) {
    harness::TempDir dir;
    test_stage stage = goodStage();
    stage.text[c.file] = c.contents;
    EXPECT_EXIT(stage.load(), ::testing::ExitedWithCode(1),
                std::string("'") + c.file + "' .*" + c.message)
        << c.file << ": " << c.contents;
  }
}

TEST(MapLoading, MissingFilesAreRejectedNamingTheFile) {
  for (const char* file : {"1.map", "platform.dat", "wall.map", "map1.bmp"}) {
    harness::TempDir dir;
    test_stage stage = goodStage();
    stage.write();
    std::remove(file);
    EXPECT_EXIT(stage.open(), ::testing::ExitedWithCode(1),
                std::string("'") + file + "' is missing");
  }
}

}  // namespace
