/*
 * Writes a small stage to the current folder and builds a tile layer from it. emptyStage fills the
 * text files with matching sizes, a test changes what it needs, and load() writes everything
 * before opening it. The grid and profile helpers produce the text for those files.
 */
#include "map_stage.h"

#include <allegro.h>

#include <fstream>

#include "core/base/globals.h"
#include "core/base/sheets.h"

int test_stage::tileColour(int n) {
  // The fixed blue of 60 below keeps every other tile from being magenta.
  if (n == TRANSPARENT_TILE) return makecol32(255, 0, 255);
  return makecol32(20 + n % tile_sheet::COLUMNS * 7, 20 + n / tile_sheet::COLUMNS * 7, 60);
}

void test_stage::write() const {
  for (const auto& [name, contents] : text) std::ofstream(name) << contents;
  using namespace tile_sheet;
  // No separator follows the last tile: two tiles give 2 x 33 - 1 = 65 pixels.
  BITMAP* sheet = create_bitmap_ex(32, sheetCols * STRIDE - 1, sheetRows * STRIDE - 1);
  clear_to_color(sheet, makecol32(0, 0, 0));
  for (int r = 0; r < sheetRows; ++r)
    for (int c = 0; c < sheetCols; ++c)
      rectfill(sheet, c * STRIDE, r * STRIDE, c * STRIDE + TILE_SIZE - 1, r * STRIDE + TILE_SIZE - 1,
               tileColour(r * COLUMNS + c));
  save_bmp("map1.bmp", sheet, nullptr);
  destroy_bitmap(sheet);
}

std::unique_ptr<::map> test_stage::load() const {
  write();
  return open();
}

std::unique_ptr<::map> test_stage::open() const {
  return std::make_unique<::map>("map1.bmp", "1.map", VSCR, false, "platform.map", "platform.dat", "stair.map",
                                 "wall.map", "wall.dat", collision);
}

std::string uniformGrid(int cols, int rows, const std::string& value) {
  std::string grid;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) grid += value + " ";
    grid += "\n";
  }
  return grid;
}

test_stage emptyStage(int numCol, int numRow, int cols, int rows) {
  test_stage stage;
  stage.text["1.map"] = std::to_string(numCol) + " " + std::to_string(numRow) + " 32 32 1 1 " + std::to_string(cols) +
                        " " + std::to_string(rows) + "\n" + uniformGrid(cols, rows, "0");
  stage.text["platform.map"] = uniformGrid(cols, rows, "-1");
  stage.text["platform.dat"] = "0\n";
  stage.text["stair.map"] = uniformGrid(cols, rows, "-1");
  stage.text["wall.map"] = uniformGrid(cols, rows, "-1");
  stage.text["wall.dat"] = "0\n";
  return stage;
}

std::string flatProfile(int height) { return uniformGrid(32, 1, std::to_string(height)); }

std::string rampProfile() {
  std::string profile;
  for (int i = 0; i < 32; ++i) profile += std::to_string(i) + " ";
  return profile + "\n";
}
