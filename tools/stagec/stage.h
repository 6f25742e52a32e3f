// One stage from source to the files of its data directory.
#pragma once
#include <string>

#include "source.h"
#include "terrain.h"
#include "tiles.h"

namespace stagec {

struct compiled_stage {
  stage_source source;
  tile_layer back, main, top;
  collision col;
};

// Fails with a source_error naming the file and line of the fault.
compiled_stage compileStage(const stage_source& s);
// Writes map0.bmp, 0.map, map1.bmp, 1.map, maph.bmp, h.map and the collision files.
void writeStage(const compiled_stage& c, const std::string& dir);

}  // namespace stagec
