/*
 * Loads one layer of a stage from number files, cuts its sheet into tiles, scrolls and draws it,
 * and answers where ground, walls and stairs are. The header read by loadMap sizes the later
 * grids, so it comes first. scrollMap turns the followed position into a first cell and a pixel
 * offset; drawMap and debug work from those, so it has to run before them whenever the position
 * has changed. The collision queries take world pixels instead, split them into a cell and a place
 * inside it, and look that up in the profile, wall or stair tables.
 */
#include "world/map.h"

#include <climits>
#include <cstdint>
#include <cstdio>

#include "core/base/number_file.h"
#include "core/base/resources.h"
#include "world/mobile.h"

namespace {

// A layer that nobody has pointed at a position yet follows position 0.
int NO_CONTROL = 0;

// A cell grid of a stage file, row after row, each row left to right, stored [column][row].
void readCells(number_file& in, cell_grid& cells, int cols, int rows, int lo, int hi, const char* what) {
  cells.resize(cols, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int v = in.next();
      // With hi = 2 a value of 3 is refused and the message speaks of 3 defined. loadStairs passes
      // INT_MAX, which no int exceeds, so hi + 1 is not computed there and cannot overflow.
      if (v > hi) in.reject("refers to %s %d at column %d, row %d, beyond the %d defined", what, v, c, r, hi + 1);
      if (v < lo) in.reject("has %d at column %d, row %d, which is no %s", v, c, r, what);
      cells.set(c, r, v);
    }
  in.expectEnd();
}

}  // namespace

map::map(const char* sheet, const char* mapFile, BITMAP* out, bool masked, const char* platformFile,
         const char* platformDat, const char* stairFile, const char* wallFile, const char* wallDat, bool collision)
    : map(nullptr, sheet, mapFile, out, masked, platformFile, platformDat, stairFile, wallFile, wallDat, collision) {}

map::map(BITMAP* loadedSheet, const char* sheet, const char* mapFile, BITMAP* out, bool masked,
         const char* platformFile, const char* platformDat, const char* stairFile, const char* wallFile,
         const char* wallDat, bool collision)
    : ctrlXP(&NO_CONTROL), ctrlYP(&NO_CONTROL), masked(masked) {
  loadMap(sheet, mapFile, loadedSheet);
  if (collision) {
    loadPlatform(platformFile, platformDat);
    loadStairs(stairFile);
    loadWall(wallFile, wallDat);
  }
  setOutBitmap(out);
  fixedScrollX = fixedScrollY = 0;
  hScroll = vScroll = true;
  scrollX = scrollY = 0;
  offX = offY = firstCol = firstRow = 0;
}

// Nulling the pointers lets a second release find nothing to free. The held flags stay as they
// were; cutTiles clears them itself.
void map::tile_set::release() {
  for (int n = 0; n < MAX_TILES; ++n) {
    if (at[n]) destroy_bitmap(at[n]);
    if (runs[n]) destroy_rle_sprite(runs[n]);
    at[n] = nullptr;
    runs[n] = nullptr;
  }
}

void map::releaseTiles() {
  tiles.release();
  tilesHeld = false;
}

// The cell grid survives releaseTiles, so only the pictures have to be cut again, from the sheet
// name that loadMap kept.
void map::holdTiles() {
  if (tilesHeld) return;
  cutTiles(sheetFile.c_str());
  checkTilesExist(sheetFile.c_str(), tileMapFile.c_str());
}

void cell_grid::resize(int c, int r) {
  cols = c;
  rows = r;
  // The cast comes before the multiplication so that the product is formed in size_t. Earlier
  // contents are lost: each cell reads as outside until it is set.
  cells.assign(static_cast<std::size_t>(c) * r, outside);
}

void map::loadMap(const char* sheet, const char* mapFile, BITMAP* loadedSheet) {
  number_file in(mapFile);
  numCol = in.nextIn(1, MAX_CELLS, "a visible column count");
  numRow = in.nextIn(1, MAX_CELLS, "a visible row count");
  // Tile pictures are 32 pixels and profiles 32 values wide: a larger tile has no pixels.
  tileH = in.nextIn(1, TILE_SIZE, "a tile height");
  tileW = in.nextIn(1, TILE_SIZE, "a tile width");
  // numCol is at least 1 by now, so the division is defined, and numCol * screensX cannot exceed
  // MAX_CELLS.
  screensX = in.nextIn(1, MAX_CELLS / numCol, "a stage width in screens");
  screensY = in.nextIn(1, MAX_CELLS / numRow, "a stage height in screens");
  mapCols = in.nextIn(0, MAX_CELLS, "a column count");
  mapRows = in.nextIn(0, MAX_CELLS, "a row count");
  // The answer for "no ground here", a y 328 pixels below the stage's bottom: 15 rows of 32 pixels
  // and 2 screens give 960 + 328 = 1288. Being below everything, it keeps ground::settle falling.
  noPlatformY = numRow * tileH * screensY + 328;
  tileMap.resize(mapCols, mapRows);
  for (int r = 0; r < mapRows; ++r)
    for (int c = 0; c < mapCols; ++c) {
      const int n = in.nextHex();
      if (n >= MAX_TILES) in.reject("has tile %x at column %d, row %d, beyond a sheet's %d tiles", n, c, r, MAX_TILES);
      tileMap.set(c, r, n);
    }
  in.expectEnd();
  sheetFile = sheet;
  tileMapFile = mapFile;
  cutTiles(sheet, loadedSheet);
  checkTilesExist(sheet, mapFile);
}

namespace {
// A side of a tile sheet: whole tiles with the separators between them, a last one allowed.
bool wholeTiles(int side) {
  // Two tiles measure 65 pixels with one separator between them (65 % 33 = 32) or 66 with one
  // after the last (66 % 33 = 0); 64 is refused.
  const int step = map::TILE_SIZE + 1;
  return side >= map::TILE_SIZE && side <= map::SHEET_COLS * step &&
         (side % step == 0 || side % step == map::TILE_SIZE);
}
}  // namespace

void map::cutTiles(const char* sheet, BITMAP* loaded) {
  releaseTiles();
  for (bool& held : tiles.held) held = false;
  // Only the tiles the grid shows are kept: a sheet's unused places would cost memory.
  bool used[MAX_TILES] = {};
  for (int r = 0; r < mapRows; ++r)
    for (int c = 0; c < mapCols; ++c)
      if (tileMap.at(c, r) != NO_TILE) used[tileMap.at(c, r)] = true;
  BITMAP* picture = loaded ? loaded : requireBitmap(sheet);
  if (!wholeTiles(picture->w) || !wholeTiles(picture->h)) {
    char problem[120];
    snprintf(problem, sizeof problem, "is %d x %d pixels, which is not whole tiles of %d", picture->w, picture->h,
             TILE_SIZE);
    // A sheet read here is freed before the error is reported; one passed in stays with the
    // caller.
    if (!loaded) destroy_bitmap(picture);
    dataFileError(sheet, problem);
  }
  for (int r = 0; r < SHEET_COLS; ++r)
    for (int c = 0; c < SHEET_COLS; ++c) {
      const int x = c * (TILE_SIZE + 1), y = r * (TILE_SIZE + 1);
      // A sheet may stop after its last tile; the tiles it does not reach stay absent.
      const int n = r * SHEET_COLS + c;
      if (!used[n] || x + TILE_SIZE > picture->w || y + TILE_SIZE > picture->h) continue;
      // The depth is fixed at 32 bits because classOf reads the rows as uint32_t.
      BITMAP* tile = create_bitmap_ex(32, TILE_SIZE, TILE_SIZE);
      blit(picture, tile, x, y, 0, 0, TILE_SIZE, TILE_SIZE);
      // Set for fully transparent tiles too: they keep no picture, yet checkTilesExist must find
      // them present.
      tiles.held[n] = true;
      tiles.drawnAs[n] = classOf(tile);
      if (tiles.drawnAs[n] == OPAQUE_TILE) {
        tiles.at[n] = tile;
        continue;
      }
      // The run-length sprite is a copy of its own, so the bitmap can go right after it is made.
      if (tiles.drawnAs[n] == HOLED_TILE) tiles.runs[n] = get_rle_sprite(tile);
      destroy_bitmap(tile);
    }
  if (!loaded) destroy_bitmap(picture);
  tilesHeld = true;
}

// A hole is a pixel that the library's sprite drawing skips: exactly its mask colour.
map::tile_class map::classOf(BITMAP* tile) {
  const uint32_t hole = static_cast<uint32_t>(bitmap_mask_color(tile));
  int holes = 0;
  for (int y = 0; y < tile->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(tile->line[y]);
    for (int x = 0; x < tile->w; ++x) holes += row[x] == hole;
  }
  // A 32 x 32 tile has 1024 pixels: 0 holes makes it opaque, 1024 empty, and anything between
  // holed, which needs the slower masked drawing.
  if (holes == 0) return OPAQUE_TILE;
  return holes == tile->w * tile->h ? EMPTY_TILE : HOLED_TILE;
}

// Reads the held flags, so it is meaningful only after cutTiles. The first cell without a tile is
// the one reported.
void map::checkTilesExist(const char* sheet, const char* mapFile) const {
  for (int r = 0; r < mapRows; ++r)
    for (int c = 0; c < mapCols; ++c)
      if (!tiles.held[tileMap.at(c, r)]) {
        char problem[200];
        snprintf(problem, sizeof problem, "uses tile %x at column %d, row %d, which '%s' does not hold", tileMap.at(c, r),
                 c, r, sheet);
        dataFileError(mapFile, problem);
      }
}

void map::requireStageLayer(const char* mapFile, int screenW, int screenH, const map* sameStage) const {
  char problem[200];
  const auto reject = [&](const char* what) {
    snprintf(problem, sizeof problem,
             "has a header (%d x %d tiles of %d x %d, %d x %d screens, %d x %d cells) that %s", numCol, numRow,
             tileW, tileH, screensX, screensY, mapCols, mapRows, what);
    dataFileError(mapFile, problem);
  };
  // A 640 x 480 screen, for example, demands 20 x 15 tiles.
  if (tileW != TILE_SIZE || tileH != TILE_SIZE || numCol * tileW != screenW || numRow * tileH != screenH)
    reject("is not a window of the screen's size in 32-pixel tiles");
  // The spare column and row feed drawMap, which reads one cell past the window on both axes.
  if (mapCols != getTotCol() + 1 || mapRows != getTotRow() + 1)
    reject("disagrees with itself: a stage's cells are its screens' and one more column and row");
  if (sameStage && (getTotCol() != sameStage->getTotCol() || getTotRow() != sameStage->getTotRow()))
    reject("gives the stage another size than its other layers");
}

void map::loadPlatform(const char* mapFile, const char* datFile) {
  number_file dat(datFile);
  const int count = dat.nextIn(0, MAX_PROFILES, "a profile count");
  const int stageHeight = getTotRow() * tileH;
  for (int p = 0; p < count; ++p)
    for (int i = 0; i < tileW; ++i)
      profiles[p][i] = dat.nextIn(-stageHeight, PROFILE_ABOVE_ANY_STAGE, "a profile height");
  dat.expectEnd();
  number_file cells(mapFile);
  // The profiles are read first because their count bounds the cells. A count of 0 makes the upper
  // bound -1, so only negative codes pass.
  readCells(cells, platformCells, mapCols, mapRows, PLATFORM_BREAK, count - 1, "platform profile");
}

void map::loadStairs(const char* mapFile) {
  number_file cells(mapFile);
  // Every stair code is valid: those outside the ladder ranges mean no stair.
  readCells(cells, stairMap, mapCols, mapRows, INT_MIN, INT_MAX, "stair code");
}

void map::loadWall(const char* mapFile, const char* datFile) {
  number_file dat(datFile);
  const int count = dat.nextIn(0, MAX_WALLS, "a wall count");
  for (int w = 0; w < count; ++w) {
    // tileW itself is allowed and stands for the cell's right edge. Height codes up to 32 rise
    // from the cell's bottom; larger ones hang from its top by the code less 32, so 40 hangs by 8.
    wallDefs[w][0] = dat.nextIn(0, tileW, "a wall column");
    wallDefs[w][1] = dat.nextIn(1, 2 * TILE_SIZE, "a wall height code");
  }
  dat.expectEnd();
  number_file cells(mapFile);
  // Any negative number means no wall.
  readCells(cells, wallMap, mapCols, mapRows, INT_MIN, count - 1, "wall definition");
}

void map::drawMap() {
  if (!tilesHeld) return;
  // Runs to numCol and numRow inclusive: once offX or offY is not 0, the window cuts the first
  // cell and shows part of one more at the far side.
  for (int c = 0; c <= numCol; ++c)
    for (int r = 0; r <= numRow; ++r) {
      const int n = tileMap.at(firstCol + c, firstRow + r);
      if (n == NO_TILE) continue;
      const int x = c * tileW - offX, y = r * tileH - offY;
      switch (tiles.drawnAs[n]) {
        case EMPTY_TILE:
          break;
        case OPAQUE_TILE:
          blit(tiles.at[n], outBitmap, 0, 0, x, y, TILE_SIZE, TILE_SIZE);
          break;
        case HOLED_TILE:
          draw_rle_sprite(outBitmap, tiles.runs[n], x, y);
          break;
      }
    }
}

void map::scrollMap() {
  // A larger speed makes the layer scroll more slowly, and 0 would divide by zero. Position 100 at
  // speed 2 with 32-pixel tiles gives scrollX 50, firstCol 1 and offX 18.
  scrollX = hScroll ? *ctrlXP / speedX : fixedScrollX;
  offX = scrollX % tileW;
  firstCol = scrollX / tileW;
  scrollY = vScroll ? *ctrlYP / speedY : fixedScrollY;
  offY = scrollY % tileH;
  firstRow = scrollY / tileH;
}

// The fixed value counts only while follow is false, and takes effect at the next scrollMap.
void map::setHScroll(bool follow, int fixed) {
  hScroll = follow;
  fixedScrollX = fixed;
}

void map::setVScroll(bool follow, int fixed) {
  vScroll = follow;
  fixedScrollY = fixed;
}

// Keeps the caller's array without copying it, so the array must outlive its use here, and its
// first count entries must point to mobiles.
void map::setMobileP(mobile** list, int count) {
  mobiles = list;
  numMobiles = count;
}

bool map::columnOf(int x, int* c, int* xm) const {
  // Division rounds toward zero, so without this test x = -1 would land in column 0. On this path
  // c and xm stay unset, and callers must not read them.
  if (x < 0) return false;
  *c = x / tileW;
  *xm = x % tileW;
  return *c < MAX_CELLS;
}

int map::getActPlatform(int x, int y) const {
  if (aboveStage(y)) return noPlatformY;
  return firstSurfaceReached(x, y);
}

// Searches the column from the top row down. The 8 pixels match ground::LANDING_SNAP: with a
// surface at 100, feet at 108 still get 100 and can be snapped up, while feet at 109 go on to the
// next surface below.
int map::firstSurfaceReached(int x, int y) const {
  int c, xm;
  if (!columnOf(x, &c, &xm)) return noPlatformY;
  for (int r = 0; r < getTotRow(); ++r) {
    if (platformCells.at(c, r) < 0) continue;
    const int surface = surfaceOf(c, r, xm);
    if (y <= surface + 8) return surface;
  }
  return noPlatformY;
}

// Counts layers from the bottom, starting at 1; 0 means none. A layer begins 38 pixels above its
// surface: with surfaces at 400 and 300, y = 370 is layer 1 (370 >= 362) and y = 350 is layer 2. A
// break is counted as well, so the layers above it keep their numbers.
int map::getActPlatLayer(int x, int y, int maxLayer, bool clamp) const {
  int c, xm;
  if (aboveStage(y) || !columnOf(x, &c, &xm)) return 0;
  int count = 0;
  for (int r = getTotRow() - 1; r >= 0; --r) {
    const int p = platformCells.at(c, r);
    if (p == NO_PLATFORM) continue;
    ++count;
    if (clamp && count > maxLayer) return maxLayer;
    const int surface = p == PLATFORM_BREAK ? noPlatformY : surfaceOf(c, r, xm);
    if (y >= surface - 38) return count;
  }
  return 0;
}

// Answers the layer number, not a height, when y is more than 10 and at most maxDist pixels below
// that layer's surface, otherwise noPlatformY. With a surface at 300, y = 311 gives the layer and
// 310 does not. weapon::strikeFloor relies on the number being far smaller than any y it compares.
int map::getActPlatLayerValue(int x, int y, int layer, int maxDist) const {
  int c, xm;
  if (aboveStage(y) || !columnOf(x, &c, &xm)) return noPlatformY;
  int count = 0;
  for (int r = getTotRow() - 1; r >= 0; --r) {
    const int p = platformCells.at(c, r);
    // The order of the two tests matters: count must not grow for cells without a platform.
    if (p == NO_PLATFORM || ++count != layer) continue;
    if (p == PLATFORM_BREAK) return noPlatformY;
    const int surface = surfaceOf(c, r, xm);
    if (y > surface + maxDist || y <= surface + 10) return noPlatformY;
    return layer;
  }
  return noPlatformY;
}

int map::getActWall(bool left, int x, int y) const {
  if (aboveStage(y)) return 0;
  return wallAgainst(left, x, y, false);
}

int map::wallAgainst(bool left, int x, int y, bool wide) const {
  int c, xm;
  const int r = y / tileH, ym = y % tileH;
  if (!columnOf(x, &c, &xm)) return 0;
  const int w = wallMap.at(c, r);
  if (w < 0) return 0;
  const int wx = wallDefs[w][0], h = wallDefs[w][1];
  // Distance to the wall in the direction faced. For a wall at column 10 faced to the right, xm =
  // 8 touches it; xm = 9 does so only when wide, which the enemies' query asks for.
  const int ahead = left ? xm - wx : wx - xm;
  if (ahead != 2 && !(wide && ahead == 1)) return 0;
  // Code 20 covers ym 12 to 31 of a 32-pixel cell, code 40 covers ym 0 to 8.
  const bool covered = h <= 32 ? tileH - ym <= h : ym <= h - 32;
  return covered ? 1 : 0;
}

int map::getActStair(int x, int y) const {
  int c, xm;
  const int r = y / tileH, ym = y % tileH;
  if (aboveStage(y) || !columnOf(x, &c, &xm)) return 0;
  // Only the middle of the cell counts, so a stair cannot be caught from its outer edge.
  if (xm < 5 || xm > 29) return 0;
  const int s = stairMap.at(c, r);
  // With 32-pixel tiles, code 10 answers 1 for ym 0 to 10, codes 32 to 63 answer 1 at any height,
  // and code 74 answers 2 from ym 10 down.
  if (s >= 0 && s <= 31) return ym <= s % tileH ? 1 : 0;
  if (s >= 32 && s <= 63) return 1;
  if (s >= 64 && s <= 95) return ym >= s % tileH ? 2 : 0;
  return 0;
}

// The mode changes the meaning of the result: 2 answers 1 or 0 for a wall, any other value answers
// a surface y.
int map::getActPlatformEnemies(int x, int y, int mode, bool left) const {
  if (mode == 2) return aboveStage(y) ? 0 : wallAgainst(left, x, y, true);
  // Enemies judge "above the stage" by where the view is, not by their own y.
  if (getActTileY() < 0) return noPlatformY;
  return firstSurfaceReached(x, y);
}

int map::getActPlatformMobile(int x, int y) const {
  if (aboveStage(y)) return noPlatformY;
  // The first active match in list order wins, even if a later mobile is closer. For one at x =
  // 100 the test accepts x from 76 to 124.
  for (int i = 0; i < numMobiles; ++i) {
    mobile* m = mobiles[i];
    if (!m->isActive()) continue;
    const int mx = *m->getPosXP();
    if (x + 23 < mx - 1 || x + 23 > mx + 47) continue;
    const int top = *m->getPosYP() - m->getMobileH();
    if (y <= top + 8) return top;
  }
  return noPlatformY;
}

int map::getActWallMobile(bool left, int x, int y) const {
  if (aboveStage(y)) return 0;
  for (int i = 0; i < numMobiles; ++i) {
    mobile* m = mobiles[i];
    if (!m->isActive()) continue;
    const int mx = *m->getPosXP(), my = *m->getPosYP();
    if (x + 23 < mx - 4 || x + 23 > mx + 50) continue;
    // Two columns, because the hero moves 2 pixels a frame.
    const int face = left ? mx - m->getWallRight() + 24 : mx + m->getWallLeft() - 26;
    const int height = left ? m->getWallHRight() : m->getWallHLeft();
    if ((x == face || x == face + 2) && my - height <= y && y <= my) return 1;
  }
  return 0;
}

void map::debug() {
  for (int col = 0; col <= numCol; ++col)
    for (int row = 0; row <= numRow; ++row) debugCell(col, row, firstCol + col, firstRow + row);
}

// Wall marks are drawn 32 pixels below the place where drawMap puts the same cell. Profile heights
// count upward, so a larger one is plotted higher.
void map::debugCell(int col, int row, int c, int r) {
  const int cellX = col * tileW - offX, cellY = row * tileH - offY;
  putpixel(outBitmap, cellX, cellY + 32, makecol32(255, 255, 255));
  const int p = platformCells.at(c, r);
  if (p >= 0)
    for (int i = 0; i < TILE_SIZE; ++i)
      putpixel(outBitmap, cellX + i, cellY - profiles[p][i] + 32, makecol32(255, 255, 0));
  const int w = wallMap.at(c, r);
  if (w < 0) return;
  const int wx = wallDefs[w][0], h = wallDefs[w][1];
  // Red: a wall rising from the cell's bottom; magenta: one hanging from its top.
  const int colour = h <= 32 ? makecol32(255, 0, 0) : makecol32(255, 0, 255);
  // Code 20 draws rows 44 to 63 and code 40 rows 32 to 40; less the shift of 32, these are the
  // rows wallAgainst treats as covered.
  if (h <= 32)
    vline(outBitmap, cellX + wx, cellY + 63, cellY + 64 - h, colour);
  else
    vline(outBitmap, cellX + wx, cellY + 32, cellY + h, colour);
  // Column 32 of one cell and column 0 of the next fall on the same pixel; the short tick points
  // into the cell that owns the wall.
  if (wx == 0) hline(outBitmap, cellX, cellY + 48, cellX + 3, colour);
  if (wx == 32) hline(outBitmap, cellX + 32, cellY + 48, cellX + 29, colour);
}
