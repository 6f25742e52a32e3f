// Cutting a layer picture into the game's tile sheet and tile map.
#pragma once
#include <string>
#include <vector>

#include "common/image.h"

namespace stagec {

using common::CLEAR;
using common::colour;
using common::image;

struct tile_layer {
  int cols = 0, rows = 0;
  std::vector<int> map;  // [row * cols + col]: tile number
  image sheet;           // 32 x 32 tiles of 32 x 32 pixels, one-pixel separators
};

// Tile 0 is always the see-through one. Returns false when more than 1024 different
// tiles are needed.
bool cutLayer(const image& picture, int cols, int rows, tile_layer& out, int& tilesUsed);

}  // namespace stagec
