// Posed shapes for the enemy puppets. A creature's parts are built from shapes in the part's
// own coordinates; a pose places each part (move, turn, mirror, scale) before it is painted,
// so the same parts serve every frame and turning a part (a tumbling head, a tilted body) is
// as easy as moving it. Also the few picture operations the enemies share: clipping at the
// ground, eroding into grains, and palettes read from the creature's grid file.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace enemy_art {

using art::Canvas;
using art::Mask;
using art::Ramp;
using art::Vec;

inline constexpr float PI = 3.14159265f;

// Moves a part from its own coordinates into the frame: mirror, scale, turn (degrees,
// clockwise on screen) about the part's origin, then move.
struct place {
  float x = 0, y = 0;
  float turn = 0;
  bool mirror = false;
  float scale = 1;
};

class shape {
 public:
  shape& ellipse(float cx, float cy, float rx, float ry, bool cut = false);
  // A rod from a to b whose radius runs from ra to rb, with round ends.
  shape& rod(Vec a, Vec b, float ra, float rb, bool cut = false);
  shape& polygon(std::initializer_list<Vec> corners, bool cut = false);
  shape& box(float x0, float y0, float x1, float y1, bool cut = false);
  // The pixels of a w x h frame that the placed shape covers.
  Mask cover(int w, int h, const place& at = {}) const;

 private:
  enum kind { ELLIPSE, ROD, POLYGON };
  struct prim {
    kind k;
    bool cut;
    std::vector<Vec> p;
    float a, b;
  };
  std::vector<prim> prims;
  static bool inside(const prim& q, float x, float y);
  bool contains(float x, float y) const;
};

// Paints a placed shape with outline and light from the upper left.
void paintPart(Canvas& c, const shape& s, const place& at, const Ramp& r, const art::Shade& sh = {});
void paintPart(Canvas& c, const shape& s, const Ramp& r, const art::Shade& sh = {});

// Removes everything below `row`: for creatures half in the earth.
void clipBelow(Canvas& c, int row);
// Clears each solid pixel whose noise falls below `amount` (0..1): dissolving, burning away.
void erode(Canvas& c, float amount, unsigned seed);
// Moves the picture up or down so that its lowest solid pixel lies on `row`.
void standOn(Canvas& c, int row);
// Makes the silhouette mirror-symmetric about the frame's middle: a pixel without a mirror
// image lends it its colour. For frames lent to bullets, which are tested unmirrored.
void symmetrise(Canvas& c);
// A small deterministic hash for scatter and noise.
unsigned hashOf(unsigned a, unsigned b, unsigned c = 0);

// A material's ramp, drawn in the grid file as a grid "ramp_<name>" of five pixels:
// outline, shadow, base, light, highlight.
Ramp rampOf(const art::GridFile& grids, const std::string& name);
// The same ramp one step darker, for limbs on the far side of a body.
Ramp farSide(const Ramp& r);

}  // namespace enemy_art
