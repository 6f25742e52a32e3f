/*
 * Builds the input files of the enemy tests: a sheet of solid frames, and the platform and wall
 * files of a stage. enemy_stage::load() turns its lists of gaps, ledge columns and walls into map
 * text, then loads that and fixes the view.
 */
#include "enemy_world.h"

#include <allegro.h>

#include <algorithm>

void writeSolidSheet(const std::string& file, const sheet_layout& layout) {
  BITMAP* sheet = create_bitmap_ex(32, layout.cols * (layout.w + 1), layout.rows * (layout.h + 1));
  clear_to_color(sheet, makecol32(255, 0, 255));
  for (int r = 0; r < layout.rows; ++r)
    for (int c = 0; c < layout.cols; ++c) {
      const int x = c * (layout.w + 1), y = r * (layout.h + 1);
      // Each frame's colour tells its column by red and its row by blue. rectfill() includes its
      // end corner, hence the - 1, which keeps the one-pixel gap between frames magenta.
      rectfill(sheet, x, y, x + layout.w - 1, y + layout.h - 1, makecol32(40 + c * 8, 90, 40 + r * 60));
    }
  save_bmp(file.c_str(), sheet, nullptr);
  destroy_bitmap(sheet);
}

namespace {
// Static because the layer is given its address and outlives load(); both axes share this one
// zero.
int viewOrigin = 0;

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

std::unique_ptr<::map> enemy_stage::load() {
  test_stage stage = emptyStage(COLS, ROWS, COLS, ROWS);
  std::string platforms, wallCells;
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLS; ++c) {
      const bool floor = r == FLOOR_ROW && !contains(gaps, c);
      const bool ledge = r == UPPER_ROW && contains(upper, c);
      platforms += floor || ledge ? "0 " : "-1 ";
      // The number is the wall's index in walls, which is also its place in wall.dat below. If two
      // walls name one cell, the later one wins.
      int wall = -1;
      for (std::size_t w = 0; w < walls.size(); ++w)
        if (walls[w].col == c && walls[w].row == r) wall = static_cast<int>(w);
      wallCells += std::to_string(wall) + " ";
    }
    platforms += "\n";
    wallCells += "\n";
  }
  stage.text["platform.map"] = platforms;
  stage.text["platform.dat"] = "1\n" + flatProfile(0);
  stage.text["wall.map"] = wallCells;
  std::string defs = std::to_string(walls.size()) + "\n";
  for (const wall_cell& w : walls) defs += std::to_string(w.wx) + " 32\n";
  stage.text["wall.dat"] = defs;
  std::unique_ptr<::map> layer = stage.load();
  layer->setCtrlXP(&viewOrigin);
  layer->setCtrlYP(&viewOrigin);
  return layer;
}
