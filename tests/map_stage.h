// A small stage written into the current folder (run the test in a harness::TempDir), for
// the tile layer's tests: text files by name, and a tile sheet of solid-coloured tiles.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "world/map.h"

struct test_stage {
  // File name -> contents: "1.map", "platform.map", "platform.dat", "stair.map", "wall.map",
  // "wall.dat". A name left out is not written.
  std::map<std::string, std::string> text;
  // The sheet "map1.bmp" holds sheetCols x sheetRows tiles; tile n is tileColour(n) except
  // tile TRANSPARENT_TILE, which is all magenta.
  int sheetCols = 2, sheetRows = 1;
  bool collision = true;

  static const int TRANSPARENT_TILE = 1;
  static int tileColour(int n);

  void write() const;
  // Builds the layer from the files written.
  std::unique_ptr<::map> open() const;
  // write(), then open().
  std::unique_ptr<::map> load() const;
};

// A stage of the given visible size, one screen, whose files cover cols x rows cells:
// tile 0 everywhere, no platforms, stairs or walls.
test_stage emptyStage(int numCol, int numRow, int cols, int rows);
// cols x rows copies of one value, row after row.
std::string uniformGrid(int cols, int rows, const std::string& value);
// A platform profile: 32 copies of one height, or 0 to 31 rising with the pixel column.
std::string flatProfile(int height);
std::string rampProfile();
