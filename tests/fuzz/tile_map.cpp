// The main tile layer of a stage from its six text files (1.map, platform.map, platform.dat,
// stair.map, wall.map, wall.dat, in one input cut at PART_MARK lines), then every query of
// the layer at its edges and inside it, scrolling, drawing and the debug view.
#include <allegro.h>

#include <memory>
#include <vector>

#include "core/base/resources.h"
#include "fuzz_support.h"
#include "world/map.h"

namespace {

const char* const FILES[] = {"1.map", "platform.map", "platform.dat", "stair.map", "wall.map", "wall.dat"};
const int FILE_COUNT = 6;
const int FAR = 100000;  // well beyond any stage, as far as a mover of the game ever gets

BITMAP* screenBitmap = nullptr;
// A sheet holding all 1024 tiles, so that every tile number a seed uses exists. Made once:
// reading a sheet of this size for every input held the target to some 150 inputs a second.
BITMAP* fullSheet = nullptr;

BITMAP* makeFullSheet() {
  const int side = map::SHEET_COLS * (map::TILE_SIZE + 1);
  BITMAP* full = create_bitmap_ex(32, side, side);
  clear_to_color(full, makecol32(90, 60, 30));
  return full;
}

// Coordinates where the queries' arithmetic turns: the stage's edges, cell edges, the
// no-platform answer, and far outside.
std::vector<int> probes(int extent, int noPlatform) {
  return {-FAR,        -33,        -32,
          -31,         -1,         0,
          1,           2,          15,
          16,          30,         31,
          32,          33,         extent / 2 + 7,
          extent - 33, extent - 1, extent,
          extent + 1,  noPlatform, noPlatform + 1,
          FAR};
}

void queryAt(const map& layer, int x, int y) {
  layer.getActPlatform(x, y);
  layer.getActStair(x, y);
  layer.getActPlatformEnemies(x, y, 0, false);
  for (int maxLayer : {0, 1, 3}) {
    layer.getActPlatLayer(x, y, maxLayer, true);
    layer.getActPlatLayer(x, y, maxLayer, false);
  }
  for (int l = 1; l <= 3; ++l)
    for (int maxDist : {40, 999}) layer.getActPlatLayerValue(x, y, l, maxDist);
  for (bool left : {false, true}) {
    layer.getActWall(left, x, y);
    layer.getActPlatformEnemies(x, y, 2, left);
  }
}

void drawAt(map& layer, int* ctrlX, int* ctrlY, int x, int y) {
  *ctrlX = x;
  *ctrlY = y;
  layer.scrollMap();
  layer.drawMap();
  layer.debug();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  if (!screenBitmap) {
    screenBitmap = create_bitmap_ex(32, 384, 224);
    fullSheet = makeFullSheet();
  }
  const std::vector<std::string> parts = fuzz::splitParts(data, size, FILE_COUNT);
  std::string path[FILE_COUNT];
  for (int i = 0; i < FILE_COUNT; ++i) fuzz::writeFile(path[i] = fuzz::scratch(FILES[i]), parts[i]);
  std::unique_ptr<map> layer;
  try {
    layer = std::make_unique<map>(fullSheet, "map1.bmp", path[0].c_str(), screenBitmap, false, path[1].c_str(),
                                  path[2].c_str(), path[3].c_str(), path[4].c_str(), path[5].c_str(), true);
  } catch (const data_file_error&) {
    return 0;  // rejected by name: what a damaged stage must get
  }
  const int width = layer->getTotCol() * layer->getTileW(), height = layer->getTotRow() * layer->getTileH();
  int ctrlX = 0, ctrlY = 0;
  layer->setCtrlXP(&ctrlX);
  layer->setCtrlYP(&ctrlY);
  for (int y : probes(height, layer->getNoPlatformY()))
    for (int x : probes(width, layer->getNoPlatformY())) queryAt(*layer, x, y);
  // The hero's scroll stays within the stage: its corners, and one step past the far one.
  drawAt(*layer, &ctrlX, &ctrlY, 0, 0);
  drawAt(*layer, &ctrlX, &ctrlY, width - 384, height - 224);
  drawAt(*layer, &ctrlX, &ctrlY, width, height);
  layer->setSpeedX(1);
  layer->setVScroll(false, 448);
  drawAt(*layer, &ctrlX, &ctrlY, width / 2 + 13, height / 2 + 5);
  return 0;
}
