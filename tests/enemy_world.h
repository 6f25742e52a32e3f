// Fixtures of the enemy tests: enemy sheets whose every frame is solid (so every mask
// covers its whole frame), and a small stage with one floor and optional walls, written
// into the current folder (run inside a harness::TempDir).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "map_stage.h"
#include "world/sprite.h"

// Writes `file`: a sheet of the layout's grid, every frame filled with one solid colour.
void writeSolidSheet(const std::string& file, const sheet_layout& layout);

// A wall at pixel column wx of cell (col, row), rising the whole cell.
struct wall_cell {
  int col, row, wx;
};

// COLS x ROWS cells of 32 pixels, a flat floor in cell row FLOOR_ROW (surface FLOOR_Y)
// except in the columns of `gaps`, and an upper floor in row UPPER_ROW over `upper`.
struct enemy_stage {
  static constexpr int COLS = 80, ROWS = 20;
  static constexpr int FLOOR_ROW = 15, FLOOR_Y = 32 * FLOOR_ROW;
  static constexpr int UPPER_ROW = 14, UPPER_Y = 32 * UPPER_ROW;
  std::vector<int> gaps, upper;
  std::vector<wall_cell> walls;

  // Loads the stage, with its view held at the stage's top-left corner.
  std::unique_ptr<::map> load();
};
