// The hand-written stage source: a short text file per stage that lists the pieces of
// the stage in world pixels, in the coordinates the game's objects use (an object
// standing on a surface at y has its feet drawn at y + 32).
//
//   stage 0                        which stage (written to data/maps/l1)
//   screens 16 3                   size in screens of 384 x 224 pixels
//   back night_forest              the picture of the half-speed back layer
//   ground MAT X0 X1 Y [Y2] [front]    ground from x0 to x1 with its surface at y (sloping
//                                      to y2 at x1), solid down to the stage's bottom
//   ledge MAT X0 X1 Y [THICK] [front]  a slab THICK pixels deep (24 when left out)
//   ladder X TOP BOTTOM            a ladder in the cell column of x from the surface TOP
//                                  down to the surface BOTTOM
//   water X0 X1 Y                  still water whose top is drawn at y + 32
//   deco NAME X Y [front]          a drawn ornament standing at (x, y)
//
// The x of ground and ledges are multiples of 16. `front` puts the piece in the top
// layer, drawn over the sprites. Blank lines and text
// after '#' are ignored.
#pragma once
#include <string>
#include <vector>

#include "common/source.h"
#include "core/base/view_size.h"

namespace stagec {

// A fault in a stage source is a source_error whose text starts with "file:line: ".
using common::fail;
using common::source_error;

struct solid_piece {
  int line;
  int material;
  int x0, x1;
  int y0, y1;     // surface at x0 and at x1
  int thickness;  // 0: down to the bottom of the stage
  bool front;
};

struct ladder_piece {
  int line;
  int x, top, bottom;
};

struct water_piece {
  int line;
  int x0, x1, y;
};

struct deco_piece {
  int line;
  int kind;
  int x, y;
  bool front;
};

struct stage_source {
  std::string file;
  int stage = -1;
  int screensX = 0, screensY = 0;
  int back = -1;
  int screensLine = 0, backLine = 0;  // where the size and the back picture were given
  std::vector<solid_piece> solids;
  std::vector<ladder_piece> ladders;
  std::vector<water_piece> waters;
  std::vector<deco_piece> decos;

  int width() const { return screensX * VIEW_W; }
  int height() const { return screensY * VIEW_H; }
};

stage_source parseStage(const std::string& file, const std::string& text);
stage_source loadStage(const std::string& file);

}  // namespace stagec
