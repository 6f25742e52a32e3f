#include "tiles.h"

#include <algorithm>
#include <unordered_map>

namespace stagec {

namespace {

std::string tileKey(const image& picture, int col, int row) {
  std::string key;
  key.reserve(32 * 32 * sizeof(colour));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      colour c = picture.get(col * 32 + x, row * 32 + y);
      key.append(reinterpret_cast<const char*>(&c), sizeof c);
    }
  return key;
}

}  // namespace

bool cutLayer(const image& picture, int cols, int rows, tile_layer& out, int& tilesUsed) {
  out.cols = cols;
  out.rows = rows;
  out.map.assign(size_t(cols) * rows, 0);
  out.sheet = image(32 * 33, 32 * 33);
  std::unordered_map<std::string, int> known;
  known[tileKey(image(32, 32), 0, 0)] = 0;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      auto [it, fresh] = known.try_emplace(tileKey(picture, col, row), int(known.size()));
      int n = it->second;
      if (fresh && n < 1024) out.sheet.paste(picture.crop(col * 32, row * 32, 32, 32), (n % 32) * 33, (n / 32) * 33);
      out.map[size_t(row) * cols + col] = n;
    }
  tilesUsed = int(known.size());
  // The sheet stops after the last row of tiles in use: the game reads every byte of it at
  // start-up, and a full 32 x 32 sheet would be mostly blank.
  const int sheetRows = std::min((tilesUsed + 31) / 32, 32);
  out.sheet = out.sheet.crop(0, 0, 32 * 33, sheetRows * 33);
  return tilesUsed <= 1024;
}

}  // namespace stagec
