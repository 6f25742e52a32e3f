// Stage files are untrusted: every fault stops start-up with a message naming the file.
#include <gtest/gtest.h>

#include <cstdio>

#include "map_stage.h"
#include "support/harness.h"

namespace {

// A 2 x 2 window over 3 x 3 cells, one flat profile and one wall.
test_stage goodStage() {
  // Both entries go into tables no cell points at, since emptyStage fills its grids with -1. A
  // test can therefore replace one file and know that any fault comes from it.
  test_stage stage = emptyStage(2, 2, 3, 3);
  stage.text["platform.dat"] = "1\n" + flatProfile(0);
  // The first number is how many walls follow; the wall itself is pixel column 16 with height code
  // 20.
  stage.text["wall.dat"] = "1\n16 20\n";
  return stage;
}

TEST(MapLoading, AGoodStageLoads) {
  // The folder has to exist before load() runs, because the stage's files go to the current
  // folder.
  harness::TempDir dir;
  std::unique_ptr<map> layer = goodStage().load();
  EXPECT_EQ(layer->getTotCol(), 2);
  EXPECT_EQ(layer->getNoPlatformY(), 2 * 32 + 328);
}

TEST(MapLoading, BadFilesAreRejectedNamingTheFile) {
  // Each case replaces one file of the good stage, so the other files stay valid and the message
  // must name the replaced one.
  struct bad_file {
    const char* file;
    std::string contents;
    // Matched as a regular expression, which is why a literal plus sign is escaped.
    const char* message;  // after the quoted file name
  };
  const std::string header = "2 2 32 32 1 1 3 3\n";
  const bad_file cases[] = {
      {"1.map", header + "0 0 0\n0 0 0\n0 0\n", "line 4: ends early"},
      {"1.map", header + "0 0 0\n0 0 0\n0 0 0\n1\n", "line 5: holds more than it should"},
      {"1.map", header + "0 0 0\n0 -1 0\n0 0 0\n", "line 3: holds '-1', which is not a number"},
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
      // A flipped bit turns "-1" into "-0" and "12" into "02": no generator writes them.
      {"platform.map", "-1 -1 -1\n-1 -0 -1\n-1 -1 -1\n", "line 2: holds '-0'"},
      {"1.map", "02 2 32 32 1 1 3 3\n", "line 1: holds '02', a number with a leading zero"},
      {"wall.dat", "+1\n16 20\n", "line 1: holds '\\+1', which is not a number"},
      {"platform.dat", "101\n", "profile count"},
      {"platform.dat", "1\n" + uniformGrid(31, 1, "0"), "ends early"},
      // Heights from the stage's height (2 rows of 32) below the row line up to 10000 above.
      {"platform.dat", "1\n" + uniformGrid(31, 1, "0") + "10001",
       "line 3: has a profile height 10001, outside -64 to 10000"},
      {"platform.dat", "2\n" + flatProfile(0) + flatProfile(-65), "line 3: has a profile height -65"},
      {"platform.dat", "1\n" + flatProfile(0) + "0\n", "line 3: holds more than it should"},
      {"wall.dat", "1\n33 20\n", "line 2: has a wall column 33, outside 0 to 32"},
      {"wall.dat", "1\n-1 20\n", "line 2: has a wall column -1"},
      {"wall.dat", "2\n16 20\n16 0\n", "line 3: has a wall height code 0, outside 1 to 64"},
      {"wall.dat", "1\n16 65\n", "line 2: has a wall height code 65"},
      {"wall.dat", "1\n16 2147483648\n", "line 2: holds 2147483648, too large a number"},
      {"stair.map", "-1 -1\n", "ends early"},
      {"wall.map", "-1 -1 -1\n-1 1 -1\n-1 -1 -1\n", "wall definition 1 .*beyond"},
      {"wall.dat", "51\n", "wall count"},
      {"wall.dat", "1\n16\n", "ends early"},
  };
  for (const bad_file& c : cases) {
    // A fresh folder for each case keeps the files of the previous one from being read.
    harness::TempDir dir;
    test_stage stage = goodStage();
    stage.text[c.file] = c.contents;
    EXPECT_TRUE(harness::rejects([&] { stage.load(); }, std::string("'") + c.file + "' .*" + c.message))
        << c.file << ": " << c.contents;
  }
}

// The counterpart of the range cases above: both ends of each range are included. With 2 rows of
// 32 the lowest height is -64, where -65 is rejected.
TEST(MapLoading, TablesAtTheEdgesOfTheirRangesLoad) {
  harness::TempDir dir;
  test_stage stage = goodStage();
  stage.text["platform.dat"] = "2\n" + flatProfile(-64) + flatProfile(map::PROFILE_ABOVE_ANY_STAGE);
  // Column 32 is accepted although a cell's own pixels run from 0 to 31; 33 is the first one
  // refused.
  stage.text["wall.dat"] = "2\n0 1\n32 64\n";
  EXPECT_NE(stage.load(), nullptr);
}

// Tile sheets are whole tiles of 32 with the separators between them, a last one allowed.
TEST(MapLoading, ATileSheetOfBrokenTilesIsRejected) {
  // A side fits when it is a multiple of 33, or one less. 65 is 32 + 1 + 32 and 66 adds the last
  // separator; 64 is a pixel short, 40 leaves part of a second row, and 1057 is 32 x 33 with one
  // pixel over.
  struct sheet_case {
    int w, h;
    bool whole;
  } cases[] = {{65, 32, true}, {66, 33, true}, {64, 32, false}, {65, 40, false}, {1057, 33, false}};
  for (const sheet_case& c : cases) {
    harness::TempDir dir;
    test_stage stage = goodStage();
    // The order matters: write() puts down a good sheet, the case's sheet replaces it, and open()
    // reads that. load() would write the good sheet over it again.
    stage.write();
    BITMAP* sheet = harness::solidBitmap(c.w, c.h, makecol32(0, 0, 0));
    save_bmp("map1.bmp", sheet, nullptr);
    destroy_bitmap(sheet);
    if (c.whole)
      EXPECT_NE(stage.open(), nullptr) << c.w << " x " << c.h;
    else
      EXPECT_TRUE(harness::rejects([&] { stage.open(); }, "'map1.bmp' is .* not whole tiles of 32"))
          << c.w << " x " << c.h;
  }
}

// A stage's layers are as the stage compiler writes them: the screen's window of 12 x 7
// tiles of 32, the stage's cells one more column and row than its screens, and all three
// layers of one size. Each case is a one-bit flip of a real header, 12 7 32 32 16 3 193 22.
TEST(MapLoading, AStageLayerWhoseHeaderChangedMeaningIsRejected) {
  // A null message marks the header that must be accepted. The cells follow from the screens: 16 x
  // 12 + 1 = 193 and 3 x 7 + 1 = 22. With 2 screens down, 15 rows agree with the header itself (2
  // x 7 + 1), so only the comparison with the main layer can refuse it.
  struct header_case {
    const char* header;
    const char* message;
  } cases[] = {
      {"12 7 32 32 16 3 193 22", nullptr},
      {"12 7 32 32 16 2 193 15", "gives the stage another size than its other layers"},
      {"12 7 32 32 16 2 193 22", "disagrees with itself"},
      {"12 7 32 32 17 3 193 22", "disagrees with itself"},
      {"13 7 32 32 16 3 193 22", "not a window of the screen's size"},
      {"12 6 32 32 16 3 193 22", "not a window of the screen's size"},
      {"12 7 22 32 16 3 193 22", "not a window of the screen's size"},
  };
  test_stage first = emptyStage(12, 7, 193, 22);
  // Replaces the header from emptyStage, which gives one screen each way, with the real one.
  first.text["1.map"] = std::string(cases[0].header) + "\n" + uniformGrid(193, 22, "0");
  for (const header_case& c : cases) {
    harness::TempDir dir;
    int numCol, numRow, tileH, tileW, screensX, screensY, cols, rows;
    // Only cols and rows are used, to give the grid as many cells as its header claims. An ASSERT
    // ends the test here, as they would otherwise be read unset.
    ASSERT_EQ(sscanf(c.header, "%d %d %d %d %d %d %d %d", &numCol, &numRow, &tileH, &tileW, &screensX, &screensY,
                     &cols, &rows),
              8);
    test_stage stage = first;
    stage.write();
    // The main layer is built before 1.map is overwritten, so it keeps the real header.
    const std::unique_ptr<map> main = stage.open();
    stage.text["1.map"] = std::string(c.header) + "\n" + uniformGrid(cols, rows, "0");
    // The collision grids on disk still have 22 rows, which would not fit a layer of 15; without
    // collision they are not opened.
    stage.collision = false;
    const std::unique_ptr<map> other = stage.load();
    // 384 x 224 is the window of 12 x 7 tiles of 32. Loading happens outside this check, so the
    // refusal has to come from requireStageLayer.
    const auto check = [&] { other->requireStageLayer("1.map", 384, 224, main.get()); };
    if (c.message)
      EXPECT_TRUE(harness::rejects(check, std::string("'1.map' has a header .*") + c.message)) << c.header;
    else
      EXPECT_NO_THROW(check());
  }
}

TEST(MapLoading, MissingFilesAreRejectedNamingTheFile) {
  for (const char* file : {"1.map", "platform.dat", "wall.map", "map1.bmp"}) {
    harness::TempDir dir;
    test_stage stage = goodStage();
    stage.write();
    // The file is removed between write() and open(), since load() would create it again.
    std::remove(file);
    EXPECT_TRUE(harness::rejects([&] { stage.open(); }, std::string("'") + file + "' is missing"));
  }
}

}  // namespace
