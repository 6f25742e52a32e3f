// One tile layer of a stage: a sheet of 32 x 32 tiles, a grid of tile numbers, and the
// scroll that follows a watched position. The main layer also carries the collision layers
// (platforms, walls, stairs) and the list of moving platforms that its queries consult.
// Positions are world pixels; integer division and remainder truncate toward zero.
#pragma once
#include <allegro.h>

#include <string>
#include <vector>

#include "core/base/sheets.h"

class mobile;

// A grid of a stage's cells, [column][row], only as large as its file: a stage fills a
// few thousand of the 300 x 300 cells a layer may have. A cell beyond it holds `outside`.
class cell_grid {
 public:
  explicit cell_grid(int outside) : outside(outside) {}
  // cols x rows cells, all `outside`.
  void resize(int c, int r);
  int at(int c, int r) const {
    return c >= 0 && c < cols && r >= 0 && r < rows ? cells[static_cast<std::size_t>(c) * rows + r] : outside;
  }
  void set(int c, int r, int v) { cells[static_cast<std::size_t>(c) * rows + r] = v; }

 private:
  int outside;
  int cols = 0, rows = 0;
  std::vector<int> cells;
};

class map {
 public:
  static const int MAX_CELLS = 300;  // columns and rows of a layer at the most
  static const int MAX_TILES = tile_sheet::MAX_TILES;
  static const int SHEET_COLS = tile_sheet::COLUMNS;
  static const int TILE_SIZE = tile_sheet::TILE_SIZE;  // tile pictures are always cut this size
  static const int MAX_PROFILES = 100;
  static const int MAX_WALLS = 50;
  // Profile values are heights in pixels above their cell's row line, from a stage's height
  // below it up to this: the stage compiler's value for pixel columns without a surface,
  // which lies above any stage (at most 300 rows of 32 pixels), so no query stops there.
  static const int PROFILE_ABOVE_ANY_STAGE = 10000;

  // The back and top layers pass collision false and empty names for the five collision files.
  map(const char* sheet, const char* mapFile, BITMAP* out, bool masked, const char* platformFile,
      const char* platformDat, const char* stairFile, const char* wallFile, const char* wallDat, bool collision);
  // The same over a tile sheet already loaded (`sheet` names it in messages), which stays
  // the caller's: for building many layers over one sheet, as the stage files' fuzz target does.
  map(BITMAP* loadedSheet, const char* sheet, const char* mapFile, BITMAP* out, bool masked,
      const char* platformFile, const char* platformDat, const char* stairFile, const char* wallFile,
      const char* wallDat, bool collision);
  map(const map&) = delete;
  map& operator=(const map&) = delete;

  // The tiles come from `loadedSheet` when one is given, else from the file `sheet`.
  void loadMap(const char* sheet, const char* mapFile, BITMAP* loadedSheet = nullptr);
  // The tile pictures are needed only while the layer's stage is played. A layer built holds
  // them; releaseTiles gives them back (how each tile is drawn is kept) and holdTiles cuts
  // them from the sheet again, which must still hold every tile the grid uses. A layer
  // without its pictures draws nothing.
  void releaseTiles();
  void holdTiles();
  void loadPlatform(const char* mapFile, const char* datFile);
  void loadStairs(const char* mapFile);
  void loadWall(const char* mapFile, const char* datFile);
  void setOutBitmap(BITMAP* out) { outBitmap = out; }

  void drawMap();
  void scrollMap();
  void setHScroll(bool follow, int fixed);
  void setVScroll(bool follow, int fixed);
  // 1 gives half speed (the back layer), anything else full speed.
  void setSpeedX(int s) { speedX = s == 1 ? 2 : 1; }
  void setSpeedY(int s) { speedY = s == 1 ? 2 : 1; }
  void setCtrlXP(int* p) { ctrlXP = p; }
  void setCtrlYP(int* p) { ctrlYP = p; }
  void setMobileP(mobile** list, int count);

  int getTileW() const { return tileW; }
  int getTileH() const { return tileH; }
  int getNumCol() const { return numCol; }
  int getNumRow() const { return numRow; }
  int getScrollX() const { return scrollX; }
  int getScrollY() const { return scrollY; }
  int getTotCol() const { return numCol * screensX; }
  int getTotRow() const { return numRow * screensY; }
  int getActTileX() const { return (scrollX + *ctrlXP) / tileW; }
  int getTileOffsetX() const { return (scrollX + *ctrlXP) % tileW; }
  int getActTileY() const { return (scrollY + *ctrlYP) / tileH; }
  int getTileOffsetY() const { return (scrollY + *ctrlYP) % tileH; }
  // Columns and rows of tile numbers in the map file.
  int getMapCols() const { return mapCols; }
  int getMapRows() const { return mapRows; }
  // What the platform queries answer when there is no platform: below the stage's bottom.
  int getNoPlatformY() const { return noPlatformY; }

  int getActPlatform(int x, int y) const;
  int getActPlatLayer(int x, int y, int maxLayer, bool clamp) const;
  int getActPlatLayerValue(int x, int y, int layer, int maxDist) const;
  int getActWall(bool left, int x, int y) const;
  int getActStair(int x, int y) const;
  // Mode 2 is a wall test that also catches a mover one pixel nearer; any other mode a
  // platform test.
  int getActPlatformEnemies(int x, int y, int mode, bool left) const;
  int getActPlatformMobile(int x, int y) const;
  int getActWallMobile(bool left, int x, int y) const;

  void debug();

  // How a tile is drawn, worked out once when the sheet is cut: not at all (every pixel is
  // the mask colour), by a plain copy (none is), or skipping the mask colour (some are:
  // kept as runs of the pixels that are not).
  enum tile_class : unsigned char { EMPTY_TILE, OPAQUE_TILE, HOLED_TILE };
  static tile_class classOf(BITMAP* tile);
  // The class of tile n of the layer's sheet (EMPTY_TILE for one the layer does not hold).
  tile_class classOfTile(int n) const { return n >= 0 && n < MAX_TILES ? tiles.drawnAs[n] : EMPTY_TILE; }

  // Stops on a layer of a stage that is not as the stage compiler writes every layer: a
  // window of 32-pixel tiles as large as the game's screen (`screenW` x `screenH`), one
  // more column and row of tiles than the stage (drawing touches them at the far edges),
  // and, given the stage's first layer `sameStage`, as many screens as it.
  void requireStageLayer(const char* mapFile, int screenW, int screenH, const map* sameStage) const;

 private:
  // Cell values meaning "nothing here".
  static const int NO_TILE = -1;
  static const int NO_PLATFORM = -1;
  static const int PLATFORM_BREAK = -2;  // counts as a layer, never a surface
  static const int NO_STAIR = -1;
  static const int NO_WALL = -1;

  void cutTiles(const char* sheet, BITMAP* loaded = nullptr);
  void checkTilesExist(const char* sheet, const char* mapFile) const;
  bool aboveStage(int y) const { return y / tileH < 0; }
  // The column of x and the pixel inside it; false left of the stage or beyond the grid.
  bool columnOf(int x, int* c, int* xm) const;
  int surfaceOf(int c, int r, int xm) const { return 32 * r - profiles[platformCells.at(c, r)][xm]; }
  // The top-down scan shared by the hero's and the enemies' platform tests.
  int firstSurfaceReached(int x, int y) const;
  // A mover stops on the column 2 pixels in front of a wall; `wide` also catches it 1 pixel off.
  int wallAgainst(bool left, int x, int y, bool wide) const;
  void debugCell(int col, int row, int c, int r);

  int fixedScrollX = 0, fixedScrollY = 0;
  int numCol = 0, numRow = 0;
  int tileH = TILE_SIZE, tileW = TILE_SIZE;
  int screensX = 0, screensY = 0;
  int mapCols = 0, mapRows = 0;
  int noPlatformY = 0;
  int* ctrlXP;
  int* ctrlYP;
  int scrollX = 0, scrollY = 0;
  int offX = 0, offY = 0;
  int firstCol = 0, firstRow = 0;
  int speedX = 1, speedY = 1;
  bool masked;
  bool hScroll = true, vScroll = true;
  // The tile pictures, index = sheet row x 32 + sheet column, and how each is drawn; only
  // tiles the grid uses are held, and an empty one has no picture. They go with the layer,
  // also when a later file of the layer is rejected while it is being built.
  struct tile_set {
    BITMAP* at[MAX_TILES] = {};
    // A tile with holes as runs of pixels: drawn a run at a time, holes skipped unseen.
    RLE_SPRITE* runs[MAX_TILES] = {};
    tile_class drawnAs[MAX_TILES] = {};
    bool held[MAX_TILES] = {};
    tile_set() = default;
    tile_set(const tile_set&) = delete;
    tile_set& operator=(const tile_set&) = delete;
    ~tile_set() { release(); }
    void release();
  };
  tile_set tiles;
  bool tilesHeld = false;
  std::string sheetFile, tileMapFile;  // where holdTiles cuts the pictures again
  BITMAP* outBitmap = nullptr;
  mobile** mobiles = nullptr;
  int numMobiles = 0;
  cell_grid tileMap{NO_TILE};
  // The platform, stair and wall grids; a layer without collision layers keeps them empty.
  cell_grid platformCells{NO_PLATFORM};
  int profiles[MAX_PROFILES][TILE_SIZE] = {};
  cell_grid stairMap{NO_STAIR};
  cell_grid wallMap{NO_WALL};
  int wallDefs[MAX_WALLS][2] = {};
};
