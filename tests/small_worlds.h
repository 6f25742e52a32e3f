// Small worlds for the tests of weapons, magic, bonuses and moving platforms: sprite sheets
// whose frames are solid blocks (so every mask is full), and flat stages written into the
// current folder (run inside a harness::TempDir).
#pragma once
#include <allegro.h>

#include <memory>
#include <string>

#include "core/base/sheets.h"
#include "map_stage.h"

namespace small_worlds {

// A sheet cut like `grid` (core/base/sheets.h) whose every frame is solid.
inline std::string writeSheet(const std::string& file, const sheet_layout& grid) {
  BITMAP* sheet = create_bitmap_ex(32, grid.cols * (grid.w + 1), grid.rows * (grid.h + 1));
  clear_to_color(sheet, makecol32(255, 0, 255));
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c)
      rectfill(sheet, c * (grid.w + 1), r * (grid.h + 1), c * (grid.w + 1) + grid.w - 1, r * (grid.h + 1) + grid.h - 1,
               makecol32(40 + c, 80 + r, 120));
  save_bmp(file.c_str(), sheet, nullptr);
  destroy_bitmap(sheet);
  return file;
}

// A stage of cols x rows cells, one screen of that size, with flat platforms: each entry of
// `floors` is a cell row that is a platform over the whole width (surface 32 x row), and
// `ledge` a row that is a platform only over columns 0 to ledgeCols - 1.
inline std::unique_ptr<::map> flatStage(int cols, int rows, std::initializer_list<int> floors, int ledge = -1,
                                        int ledgeCols = 0) {
  test_stage stage = emptyStage(cols, rows, cols, rows);
  std::string grid;
  for (int r = 0; r < rows; ++r) {
    bool floor = false;
    for (int f : floors) floor = floor || f == r;
    for (int c = 0; c < cols; ++c) grid += floor || (r == ledge && c < ledgeCols) ? "0 " : "-1 ";
    grid += "\n";
  }
  stage.text["platform.map"] = grid;
  stage.text["platform.dat"] = "1\n" + flatProfile(0);
  return stage.load();
}

}  // namespace small_worlds
