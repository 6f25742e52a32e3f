// The frame-usage catalogue: for every sheet the generator writes, its geometry, draw offset
// and what each frame index is used for. Header-only data, so the generator and the tests
// read one table. Frames that no entry names stay magenta in the written sheet.
#pragma once
#include <cstddef>

#include "core/base/sheets.h"

namespace artcat {

enum class Use {
  Pose,        // a body pose off the ground (jump, climb, fly)
  Ground,      // a pose or item standing on the ground: lowest solid pixel on the feet row
  Overlay,     // drawn over or beside a body (cape, shield, glow, sparkle, flash)
  Impact,      // impact or burst picture
  Projectile,  // something thrown or flying
  Bullet,      // frames lent to enemy bullets
  Item,        // pick-up or container off the ground
  Icon,        // head-up display piece
  Effect,      // anything else that is drawn
};

struct FrameUse {
  int first, last;  // inclusive range of frame indices
  Use use;
  const char* what;
};

// The grid the game cuts the sheet by (core/base/sheets.h).
using Geometry = sheet_layout;

struct SheetInfo {
  const char* name;  // class name, e.g. "player"
  const char* path;  // relative to the run folder, e.g. "data/obj/player/player.bmp"
  Geometry geometry;
  int dx, dy;  // draw offset: the anchor lies dx right of and dy below the frame's corner
  const FrameUse* uses;
  std::size_t nUses;
  // A class standing on the ground is drawn with its feet 32 pixels below the anchor.
  constexpr int feetRow() const { return dy + 32; }
  const FrameUse* useOf(int frame) const {
    for (std::size_t i = 0; i < nUses; ++i)
      if (uses[i].first <= frame && frame <= uses[i].last) return &uses[i];
    return nullptr;
  }
};

// A sheet of the game (core/base/sheets.h) with the use of its frames.
template <std::size_t N>
constexpr SheetInfo sheet(const sheet_file& file, const FrameUse (&uses)[N]) {
  return SheetInfo{file.name, file.path, file.grid, file.dx, file.dy, uses, N};
}

}  // namespace artcat
