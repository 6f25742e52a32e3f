/*
 * Turns a parsed stage into three tile layers and a set of collision grids, then writes them as
 * bitmaps and text files. compileStage paints the terrain once and takes both collision and
 * pictures from it, so the two agree. writeStage gets the finished result and only formats it,
 * with helpers that build each text file as a string.
 */
#include "stage.h"

#include <sstream>

#include "art.h"
#include "common/bytes.h"
#include "core/base/data_files.h"

namespace stagec {

namespace {

tile_layer cut(const stage_source& s, const image& picture, int line, const char* layer) {
  tile_layer out;
  int used = 0;
  // Both sizes are one cell more than the screens cover: 2 x 1 screens give 25 x 8 cells. Throwing
  // here keeps tile numbers above 1023 out of a compiled_stage.
  if (!cutLayer(picture, s.screensX * 12 + 1, s.screensY * 7 + 1, out, used))
    fail(s.file, line,
         std::string("the ") + layer + " layer needs " + std::to_string(used) +
             " different tiles, more than the 1024 a sheet holds");
  return out;
}

std::string gridText(const std::vector<int>& cells, int cols, int rows, bool hex) {
  std::ostringstream out;
  // Only for tile maps: the collision grids hold NO_CELL, and -1 would come out as ffffffff in
  // hex.
  if (hex) out << std::hex;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) out << (c ? " " : "") << cells[size_t(r) * cols + c];
    out << "\n";
  }
  return out.str();
}

std::string mapText(const compiled_stage& c, const tile_layer& layer) {
  std::ostringstream out;
  // 12 x 7 visible tiles of 32 x 32 pixels, then the size in screens and in cells.
  out << "12 7 32 32 " << c.source.screensX << " " << c.source.screensY << " " << layer.cols << " " << layer.rows
      << "\n";
  // gridText has a stream of its own, so the header stays decimal while the cells are hex.
  return out.str() + gridText(layer.map, layer.cols, layer.rows, true);
}

std::string profilesText(const collision& col) {
  std::ostringstream out;
  // A profile's position in this list is its number in the platform grid, so the order must not
  // change.
  out << col.profiles.size() << "\n";
  for (const auto& p : col.profiles) {
    for (size_t i = 0; i < p.size(); ++i) out << (i ? " " : "") << p[i];
    out << "\n";
  }
  return out.str();
}

std::string wallDefsText(const collision& col) {
  std::ostringstream out;
  out << col.wallDefs.size() << "\n";
  for (const auto& w : col.wallDefs) out << w[0] << " " << w[1] << "\n";
  return out.str();
}

}  // namespace

compiled_stage compileStage(const stage_source& s) {
  compiled_stage c;
  c.source = s;
  terrain t = paintTerrain(s);
  c.col = deriveCollision(s, t);
  image main, top;
  drawStage(s, t, main, top);
  c.main = cut(s, main, s.screensLine, "main");
  c.top = cut(s, top, s.screensLine, "top");
  c.back = cut(s, drawBack(s, t.w, t.h), s.backLine, "back");
  return c;
}

void writeStage(const compiled_stage& c, const std::string& dir) {
  using namespace data_files::stage_files;
  auto file = [&](const char* name) { return dir + "/" + name; };
  writeBmp(c.back.sheet, file(BACK_TILES));
  writeBmp(c.main.sheet, file(MAIN_TILES));
  writeBmp(c.top.sheet, file(TOP_TILES));
  common::writeFile(file(BACK_MAP), mapText(c, c.back));
  common::writeFile(file(MAIN_MAP), mapText(c, c.main));
  common::writeFile(file(TOP_MAP), mapText(c, c.top));
  const collision& col = c.col;
  common::writeFile(file(PLATFORM_MAP), gridText(col.platform, col.cols, col.rows, false));
  common::writeFile(file(PLATFORM_PROFILES), profilesText(col));
  common::writeFile(file(STAIR_MAP), gridText(col.stairs, col.cols, col.rows, false));
  common::writeFile(file(WALL_MAP), gridText(col.walls, col.cols, col.rows, false));
  common::writeFile(file(WALL_FACES), wallDefsText(col));
}

}  // namespace stagec
