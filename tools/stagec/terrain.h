// The stage as a field of solid pixels, and the collision layers the game reads, derived
// from it so that every surface, wall and ladder matches what is drawn.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "source.h"

namespace stagec {

// Pixel (x, y) of the drawn stage: 0 empty, else material + 1. One cell wider and
// higher than the stage, since drawing touches one more column and row.
struct terrain {
  int w = 0, h = 0;
  std::vector<uint8_t> mat;
  std::vector<uint8_t> front;
  std::vector<uint16_t> owner;  // the source line that made the pixel

  size_t at(int x, int y) const { return size_t(y) * w + x; }
  bool solid(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && mat[at(x, y)] != 0; }
  // Drawn pixel rows where runs of solid pixels start in column x.
  std::vector<int> tops(int x) const;
  int runBottom(int x, int top) const;
};

terrain paintTerrain(const stage_source& s);

constexpr int NO_CELL = -1;
// A profile value for pixel columns of a platform cell that the surface does not cover:
// the surface it gives lies far above the stage, so no query ever stops there.
constexpr int NO_SURFACE = 10000;

struct collision {
  int cols = 0, rows = 0;
  std::vector<int> platform;  // [row * cols + col]: profile number or NO_CELL
  std::vector<std::array<int, 32>> profiles;
  std::vector<int> stairs;                   // stair code or NO_CELL
  std::vector<int> walls;                    // wall definition or NO_CELL
  std::vector<std::array<int, 2>> wallDefs;  // pixel column, height code
};

collision deriveCollision(const stage_source& s, const terrain& t);

}  // namespace stagec
