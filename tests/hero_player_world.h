// A small world for the hero's tests, written into a fresh temporary folder: sheets of the
// hero, his weapons and magic and the head-up display (every frame shows a small block in a
// colour of its own, see frameColour), short sounds, and a stage drawn as a grid of cells.
// `frame()` runs the hero's steps in the order of the game's frame.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/globals.h"
#include "hero/bonus.h"
#include "hero/osd.h"
#include "hero/player.h"
#include "map_stage.h"
#include "support/harness.h"

// A stage of cols x rows cells of 32 pixels; a screen is 12 x 7 cells, so cols is a multiple
// of 12 and rows of 7. It starts with a flat floor at surface 160 (row 5) in every column.
struct hero_stage {
  static const int FLOOR_ROW = 5, FLOOR_Y = 160;

  explicit hero_stage(int cols, int rows = 7);
  int& platform(int c, int r) { return platformCells[r * cols + c]; }
  int& stair(int c, int r) { return stairCells[r * cols + c]; }
  int& wall(int c, int r) { return wallCells[r * cols + c]; }
  // A profile of 32 copies of one height; returns its number.
  int addProfile(int height);
  int addWall(int x, int height);
  test_stage toStage() const;

  int cols, rows;
  std::vector<int> platformCells, stairCells, wallCells;
  std::vector<std::string> profiles;
  std::vector<std::pair<int, int>> walls;
};

class HeroWorld : public HeadlessTest {
 protected:
  // Each frame of a generated sheet holds a 4 x 4 block of this colour at (BLOCK, BLOCK),
  // or at (OSD_BLOCK, OSD_BLOCK) in the display's sheet, whose lowest frames reach past the
  // bottom of the screen.
 public:
  static int frameColour(int frame);
  static constexpr int BLOCK = 21, OSD_BLOCK = 2;

 protected:
  // Writes the data files, loads the stage and builds the hero and the display, wired as
  // the roster does, and places the hero at (x, y) the way a stage start does.
  void build(const hero_stage& stage, int x, int y);
  // One frame of the hero: drawn first, as the sprite layer does, then the hero pass.
  void frame();
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs frames until the condition holds; returns how many it took (limit + 1 if never).
  template <typename F>
  int framesUntil(F done, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      frame();
      if (done()) return n;
    }
    return limit + 1;
  }
  void press(int k) { key[k] = 1; }
  void release(int k) { key[k] = 0; }
  // The colour at the centre block of a frame drawn with its top-left at (x, y).
  int blockAt(int x, int y) const { return getpixel(VSCR, x + BLOCK + 1, y + BLOCK + 1); }

  harness::TempDir dir;
  std::unique_ptr<::map> layer;
  std::unique_ptr<player> hero;
  std::unique_ptr<osd> display;
  std::unique_ptr<bonus> shieldItem;
  int stage = 0, lives = 3, score = 0, minutes = 2, seconds = 30;
};
