// The frame-usage catalogue: for every sheet the generator writes, its geometry, draw offset
// and what each frame index is used for. Header-only data, so the generator and the tests
// read one table. Frames that no entry names stay magenta in the written sheet.
#pragma once
#include <cstddef>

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

struct Geometry {
  int cols, rows;
  int w, h;
  bool mirrored;
  int extraX = 0, extraY = 0, extraW = 0, extraH = 0;  // one extra frame outside the grid
  constexpr int gridFrames() const { return cols * rows; }
  constexpr int frameCount() const { return cols * rows + (extraW > 0 ? 1 : 0); }
  constexpr int sheetW() const { return cols * (w + 1) - 1 > extraX + extraW ? cols * (w + 1) - 1 : extraX + extraW; }
  constexpr int sheetH() const { return rows * (h + 1) - 1 > extraY + extraH ? rows * (h + 1) - 1 : extraY + extraH; }
};

struct SheetInfo {
  const char* name;  // class name, e.g. "player"
  const char* path;  // relative to the run folder, e.g. "data/obj/player/player.bmp"
  Geometry geometry;
  int dx, dy;        // draw offset: the anchor lies dx right of and dy below the frame's corner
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

template <std::size_t N>
constexpr SheetInfo sheet(const char* name, const char* path, Geometry g, int dx, int dy,
                          const FrameUse (&uses)[N]) {
  return SheetInfo{name, path, g, dx, dy, uses, N};
}

}  // namespace artcat
