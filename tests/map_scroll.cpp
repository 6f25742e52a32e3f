// Scrolling and drawing of a tile layer.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/base/globals.h"
#include "map_stage.h"
#include "support/harness.h"

namespace {

class MapScroll : public HeadlessTest {
 protected:
  harness::TempDir dir;
};

TEST_F(MapScroll, SpeedArgumentOneHalvesTheFollowedPosition) {
  struct speed_case {
    int speed, followed, scroll;
  };
  // Halving rounds towards zero: 301 / 2 is 150 and -301 / 2 is -150, where an arithmetic shift
  // would give -151.
  const speed_case cases[] = {{1, 301, 150}, {2, 301, 301}, {1, -301, -150}};
  std::unique_ptr<map> layer = emptyStage(2, 2, 3, 3).load();
  for (const speed_case& c : cases) {
    int followedX = c.followed, followedY = c.followed;
    layer->setCtrlXP(&followedX);
    layer->setCtrlYP(&followedY);
    layer->setSpeedX(c.speed);
    layer->setSpeedY(c.speed);
    layer->scrollMap();
    EXPECT_EQ(layer->getScrollX(), c.scroll) << "speed " << c.speed;
    EXPECT_EQ(layer->getScrollY(), c.scroll) << "speed " << c.speed;
  }
}

TEST_F(MapScroll, AnAxisThatDoesNotFollowKeepsItsFixedScroll) {
  std::unique_ptr<map> layer = emptyStage(2, 2, 3, 3).load();
  int followedX = 100, followedY = 100;
  layer->setCtrlXP(&followedX);
  layer->setCtrlYP(&followedY);
  layer->setSpeedX(2);
  layer->setSpeedY(2);
  // Only the vertical axis stops following; its scroll is held at 448 while the horizontal one
  // goes on with followedX.
  layer->setVScroll(false, 448);
  layer->scrollMap();
  // The layer was given the addresses of these variables, so changing them is enough for the next
  // scrollMap to see new positions.
  followedX = followedY = 200;
  layer->scrollMap();
  EXPECT_EQ(layer->getScrollX(), 200);
  EXPECT_EQ(layer->getScrollY(), 448);
  layer->setVScroll(true, 448);
  layer->scrollMap();
  EXPECT_EQ(layer->getScrollY(), 200);
}

// A 12 x 7 window over cells whose tile number tells the cell: 2 + column + 16 x row.
TEST_F(MapScroll, DrawingCoversTheWindowWithTheTilesOfTheScrolledCells) {
  // Scrolled by 45 and 5, the window shows columns 1 to 13 and rows 0 to 7, one more of each than
  // its size, so the grid must reach at least column 13 and row 7.
  const int cols = 14, rows = 9;
  std::string grid;
  char number[8];
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Adding 2 keeps clear of tile 0 and the transparent tile 1. The largest number is 2 + 13 +
      // 16 * 8 = 143, written as 8f because the file is hexadecimal.
      const int tile = c == 3 && r == 2 ? test_stage::TRANSPARENT_TILE : 2 + c + 16 * r;
      snprintf(number, sizeof number, "%x ", tile);
      grid += number;
    }
    grid += "\n";
  }
  test_stage stage = emptyStage(12, 7, cols, rows);
  stage.text["1.map"] = "12 7 32 32 1 1 14 9\n" + grid;
  stage.sheetCols = 32;
  stage.sheetRows = 9;
  std::unique_ptr<map> layer = stage.load();
  int followedX = 45, followedY = 5;
  layer->setCtrlXP(&followedX);
  layer->setCtrlYP(&followedY);
  layer->setSpeedX(2);
  layer->setSpeedY(2);
  layer->scrollMap();
  // The solid tiles have a blue of 60, so this colour can only be left over from the clearing.
  const int background = makecol32(1, 2, 3);
  clear_to_color(VSCR, background);
  layer->drawMap();

  auto cellColour = [](int c, int r) { return test_stage::tileColour(2 + c + 16 * r); };
  EXPECT_EQ(getpixel(VSCR, 0, 0), cellColour(1, 0));  // scroll 45: column 1 from x = -13
  EXPECT_EQ(getpixel(VSCR, 18, 0), cellColour(1, 0));
  EXPECT_EQ(getpixel(VSCR, 19, 0), cellColour(2, 0));
  EXPECT_EQ(getpixel(VSCR, 0, 26), cellColour(1, 0));  // scroll 5: row 1 from y = 27
  EXPECT_EQ(getpixel(VSCR, 0, 27), cellColour(1, 1));
  // The 13th column and 8th row fill the window's right and bottom edges.
  EXPECT_EQ(getpixel(VSCR, 383, 223), cellColour(13, 7));
  // Magenta is transparent.
  EXPECT_EQ(getpixel(VSCR, 3 * 32 - 45 + 10, 2 * 32 - 5 + 10), background);
}

// Tiles are classed once when cut: one of mask colour only is not drawn at all, one without
// it is copied whole, one with a hole skips the hole.
TEST_F(MapScroll, TilesAreDrawnAsTheirClassAsks) {
  test_stage stage = emptyStage(3, 1, 3, 1);
  stage.text["1.map"] = "3 1 32 32 1 1 3 1\n0 1 2\n";
  stage.sheetCols = 4;
  stage.write();
  BITMAP* sheet = load_bitmap("map1.bmp", nullptr);
  const int hole = makecol32(255, 0, 255);
  rectfill(sheet, 2 * 33 + 8, 8, 2 * 33 + 15, 15, hole);  // tile 2: a hole of 8 x 8
  save_bmp("map1.bmp", sheet, nullptr);
  destroy_bitmap(sheet);
  std::unique_ptr<map> layer = stage.open();
  EXPECT_EQ(layer->classOfTile(0), map::OPAQUE_TILE);
  EXPECT_EQ(layer->classOfTile(test_stage::TRANSPARENT_TILE), map::EMPTY_TILE);
  EXPECT_EQ(layer->classOfTile(2), map::HOLED_TILE);
  EXPECT_EQ(layer->classOfTile(3), map::EMPTY_TILE) << "a tile the grid does not use is not held";

  layer->scrollMap();
  const int background = makecol32(1, 2, 3);
  clear_to_color(VSCR, background);
  layer->drawMap();
  EXPECT_EQ(getpixel(VSCR, 5, 5), test_stage::tileColour(0));
  EXPECT_EQ(getpixel(VSCR, 32 + 5, 5), background);
  EXPECT_EQ(getpixel(VSCR, 64 + 5, 5), test_stage::tileColour(2));
  EXPECT_EQ(getpixel(VSCR, 64 + 10, 10), background);
}

// Only the stage played keeps its tile pictures: a layer given them back draws nothing, and
// cuts them again from its sheet, which is checked again.
TEST_F(MapScroll, ReleasedTilesAreCutAgainWhenHeld) {
  test_stage stage = emptyStage(1, 1, 2, 1);
  std::unique_ptr<map> layer = stage.load();
  layer->scrollMap();
  const int background = makecol32(1, 2, 3);
  clear_to_color(VSCR, background);
  layer->releaseTiles();
  layer->drawMap();
  EXPECT_EQ(getpixel(VSCR, 5, 5), background);
  EXPECT_EQ(layer->classOfTile(0), map::OPAQUE_TILE) << "the classes stay";
  layer->holdTiles();
  layer->drawMap();
  EXPECT_EQ(getpixel(VSCR, 5, 5), test_stage::tileColour(0));

  layer->releaseTiles();
  BITMAP* tooSmall = create_bitmap_ex(32, 20, 20);
  clear_to_color(tooSmall, makecol32(255, 0, 255));
  save_bmp("map1.bmp", tooSmall, nullptr);
  destroy_bitmap(tooSmall);
  EXPECT_TRUE(harness::rejects([&] { layer->holdTiles(); }, "'map1.bmp' is .* not whole tiles")) << "a sheet changed since";
}

TEST_F(MapScroll, TileNumbersAreHexadecimalSheetIndices) {
  test_stage stage = emptyStage(1, 1, 2, 2);
  // 1f is 31, the last tile of the sheet's first row, and 20 is 32, the first of its second; read
  // as decimal, 20 would name another tile.
  stage.text["1.map"] = "1 1 32 32 1 1 2 2\n1f 20\n0 0\n";
  stage.sheetCols = 32;
  stage.sheetRows = 2;
  std::unique_ptr<map> layer = stage.load();
  layer->scrollMap();
  layer->drawMap();
  EXPECT_EQ(getpixel(VSCR, 5, 5), test_stage::tileColour(31));   // sheet row 0, column 31
  EXPECT_EQ(getpixel(VSCR, 37, 5), test_stage::tileColour(32));  // sheet row 1, column 0
}

TEST_F(MapScroll, ScrollingPastTheGridDrawsNothingThere) {
  std::unique_ptr<map> layer = emptyStage(12, 7, 13, 8).load();
  // Column 299 lies far beyond the grid's 13 and -40 lies above its first row, so both drawing
  // calls have to skip cells that the grid does not hold.
  int followedX = 299 * 32 + 13, followedY = -40;
  layer->setCtrlXP(&followedX);
  layer->setCtrlYP(&followedY);
  layer->scrollMap();
  layer->drawMap();
  layer->debug();
  // Tile 0 is not black, so a tile drawn at this pixel would show.
  EXPECT_EQ(getpixel(VSCR, 100, 100), makecol32(0, 0, 0));
}

TEST_F(MapScroll, DebugViewDrawsProfilesAndWallsAtTheirCells) {
  test_stage stage = emptyStage(2, 2, 3, 3);
  stage.text["platform.map"] = "-1 -1 -1\n 0 -1 -1\n-1 -1 -1\n";
  stage.text["platform.dat"] = "1\n" + flatProfile(4);
  stage.text["wall.map"] = "-1 -1 -1\n 0  1 -1\n-1 -1 -1\n";
  // Code 20 rises 20 pixels from the floor; code 40 hangs 40 - 32 = 8 pixels from the top.
  stage.text["wall.dat"] = "2\n16 20\n0 40\n";
  std::unique_ptr<map> layer = stage.load();
  // A scroll of 5 puts the left edge of column 1 at x = 32 - 5 = 27.
  int followedX = 5, followedY = 0;
  layer->setCtrlXP(&followedX);
  layer->setCtrlYP(&followedY);
  layer->scrollMap();
  layer->debug();
  const int white = makecol32(255, 255, 255), yellow = makecol32(255, 255, 0);
  const int red = makecol32(255, 0, 0), magenta = makecol32(255, 0, 255);
  EXPECT_EQ(getpixel(VSCR, 27, 32), white);            // cell (1, 0)
  EXPECT_EQ(getpixel(VSCR, 10, 32 - 4 + 32), yellow);  // cell (0, 1), 4 pixels high
  // The view places a cell's floor one cell lower: the rising wall spans 95 up to 76.
  EXPECT_EQ(getpixel(VSCR, 16 - 5, 76), red);
  // Rows 95 to 76 are 20 pixels, so 75 is the first one above the wall.
  EXPECT_NE(getpixel(VSCR, 16 - 5, 75), red);
  EXPECT_EQ(getpixel(VSCR, 27, 32 + 40), magenta);  // hanging, 8 pixels below the top
  EXPECT_EQ(getpixel(VSCR, 30, 32 + 48), magenta);  // the mark of a wall at the left edge
}

}  // namespace
