// Posable figures and compositing: a figure is a stack of parts (masks with a ramp), painted
// back to front so that each part's outline separates it from what lies behind. Limbs are
// placed with joint chains (polar: 0 degrees points down, 90 forward, 180 up), so one set of
// drawing code serves every pose of a pose table, and palette swaps (Canvas::swap) turn one
// body into its colour variants while the poses stay the same.
#pragma once
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/source.h"

namespace art {

class Figure {
 public:
  Figure(int w, int h) : w(w), h(h) {}
  // A new empty part at depth z (higher is nearer); fill the returned mask. Without a Shade
  // the part is painted with defaultShade.
  Mask& part(int z, const Ramp& r);
  Mask& part(int z, const Ramp& r, const Shade& s);
  // A rod-shaped part from a to b (limbs, shafts).
  Mask& limb(int z, const Ramp& r, Vec a, Vec b, float ra, float rb);
  Mask& limb(int z, const Ramp& r, Vec a, Vec b, float ra, float rb, const Shade& s);
  Shade defaultShade;
  // A picture part (for example a pixel grid) drawn at (x, y), mirrored when flipX.
  void picture(int z, const Canvas& pic, int x, int y, bool flipX = false);
  // Paints every part, back to front (parts of equal depth in the order they were added).
  void render(Canvas& c, int ox = 0, int oy = 0) const;
  int w, h;

 private:
  struct Part {
    int z;
    int order;
    Mask mask;
    Ramp ramp;
    Shade shade;
    Canvas pic;
    int px = 0, py = 0;
    bool flip = false;
    bool isPicture = false;
  };
  std::vector<Part> parts;
};

// Draws text with a pixel font: a grid file whose grids are named by their character
// ("A", "0", ...; "space" for the blank). Solid pixels take the colour col (or keep the
// font's own colours when keep is true). Returns the width drawn.
int drawText(Canvas& c, const GridFile& font, int x, int y, const std::string& text, Colour col, int spacing = 1,
             bool keep = false);
int textWidth(const GridFile& font, const std::string& text, int spacing = 1);

// A colour "r,g,b" from a record field (an error naming the file and line when malformed).
Colour colourOf(const Record& r, const std::string& key);
// A ramp from a record: five colours c0 (outline) to c4 (highlight), or base=r,g,b for a
// ramp built by makeRamp.
Ramp rampOf(const Record& r);

}  // namespace art
