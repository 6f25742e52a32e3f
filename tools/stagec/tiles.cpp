#include "tiles.h"

#include <algorithm>
#include <unordered_map>

#include "core/base/sheets.h"

namespace stagec {

namespace {

std::string tileKey(const image& picture, int col, int row) {
  std::string key;
  using tile_sheet::TILE_SIZE;
  key.reserve(TILE_SIZE * TILE_SIZE * sizeof(colour));
  for (int y = 0; y < TILE_SIZE; ++y)
    for (int x = 0; x < TILE_SIZE; ++x) {
      colour c = picture.get(col * TILE_SIZE + x, row * TILE_SIZE + y);
      key.append(reinterpret_cast<const char*>(&c), sizeof c);
    }
  return key;
}

}  // namespace

bool cutLayer(const image& picture, int cols, int rows, tile_layer& out, int& tilesUsed) {
  out.cols = cols;
  out.rows = rows;
  out.map.assign(size_t(cols) * rows, 0);
  using namespace tile_sheet;
  out.sheet = image(COLUMNS * STRIDE, COLUMNS * STRIDE);
  std::unordered_map<std::string, int> known;
  known[tileKey(image(TILE_SIZE, TILE_SIZE), 0, 0)] = 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      auto [it, fresh] = known.try_emplace(tileKey(picture, col, row), int(known.size()));
      int n = it->second;
      if (fresh && n < MAX_TILES)
        out.sheet.paste(picture.crop(col * TILE_SIZE, row * TILE_SIZE, TILE_SIZE, TILE_SIZE), (n % COLUMNS) * STRIDE,
                        (n / COLUMNS) * STRIDE);
      out.map[size_t(row) * cols + col] = n;
    }
  tilesUsed = int(known.size());
  // The sheet stops after the last row of tiles in use: the game reads every byte of it at
  // start-up, and a full sheet would be mostly blank.
  const int sheetRows = std::min((tilesUsed + COLUMNS - 1) / COLUMNS, COLUMNS);
  out.sheet = out.sheet.crop(0, 0, COLUMNS * STRIDE, sheetRows * STRIDE);
  return tilesUsed <= MAX_TILES;
}

}  // namespace stagec
