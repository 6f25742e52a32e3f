// Pixels: colours, canvases (RGB with a clear/solid flag), masks (shapes before they are
// painted), colour ramps, and the painting of a shape with outline and light from the upper
// left. Everything here is deterministic: no clocks, no global random state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/image.h"

namespace art {

struct Colour {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Colour& o) const { return !(*this == o); }
  constexpr common::colour packed() const { return common::pack(r, g, b); }
};
constexpr Colour rgb(int r, int g, int b) {
  return Colour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}
constexpr Colour MAGENTA = rgb(255, 0, 255);

Colour mix(Colour a, Colour b, float t);  // t = 0 gives a, 1 gives b
Colour scale(Colour c, float f);          // brightness

// A colour ramp of one material: outline, shadow, base, light, highlight. Indices 0 to 4.
struct Ramp {
  Colour c[5];
  Colour operator[](int i) const { return c[i < 0 ? 0 : (i > 4 ? 4 : i)]; }
};
// Builds a ramp around a base colour: shadows shift toward cool purple, lights toward warm.
Ramp makeRamp(Colour base, float contrast = 1.0f);
// A ramp from five explicit colours.
Ramp ramp5(Colour outline, Colour shadow, Colour base, Colour light, Colour highlight);

// A picture whose pixels are either clear or a colour. Frames are drawn facing right.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h), on(static_cast<size_t>(w) * h, 0) {}
  int w = 0, h = 0;

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  bool solid(int x, int y) const { return inside(x, y) && on[idx(x, y)]; }
  Colour get(int x, int y) const { return inside(x, y) && on[idx(x, y)] ? px[idx(x, y)] : MAGENTA; }
  void set(int x, int y, Colour c) {
    if (!inside(x, y)) return;
    px[idx(x, y)] = c;
    on[idx(x, y)] = 1;
  }
  void erase(int x, int y) {
    if (inside(x, y)) on[idx(x, y)] = 0;
  }
  void clear();
  void fill(Colour c);
  bool empty() const;
  // Lowest row holding a solid pixel, -1 when empty.
  int lowestRow() const;
  // Draws src with its top-left at (x, y); clear pixels of src leave this canvas alone.
  void draw(const Canvas& src, int x, int y, bool flipX = false);
  Canvas flipped() const;
  // The picture as written to a file, its clear pixels in `clearAs`.
  common::image picture(Colour clearAs) const;
  Canvas scaled(int factor) const;
  // Replaces colours: every pixel equal to from[i] becomes to[i].
  void swap(const std::vector<Colour>& from, const std::vector<Colour>& to);
  void swap(const Ramp& from, const Ramp& to);
  // Every solid pixel becomes c (silhouettes, flashes).
  void tint(Colour c);
  // Moves the picture up or down so that its lowest solid pixel lies on the given row
  // (things standing on the ground); returns the distance moved.
  int snapBottom(int row);
  // Moves the picture by (dx, dy).
  void shift(int dx, int dy);
  // Turned by quarter turns counter-clockwise (1: what pointed right points up). Lossless.
  Canvas rotated(int quarterTurns) const;
  // Bounding box of the solid pixels (w = 0 when empty).
  void bounds(int& x, int& y, int& bw, int& bh) const;
  // Moves the picture so that the centre of its solid pixels lies at (cx, cy).
  void centreOn(int cx, int cy);

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y) * w + x; }
  std::vector<Colour> px;
  std::vector<uint8_t> on;
};

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float f) { return {a.x * f, a.y * f}; }
// The point len away from p in direction deg: 0 points down, 90 forward (right), 180 up.
Vec polar(Vec p, float len, float deg);

// A shape: which pixels a part covers. Built from primitives, then painted.
class Mask {
 public:
  Mask() = default;
  Mask(int w, int h) : w(w), h(h), m(static_cast<size_t>(w) * h, 0) {}
  int w = 0, h = 0;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && m[static_cast<size_t>(y) * w + x]; }
  void set(int x, int y, bool v = true) {
    if (x >= 0 && y >= 0 && x < w && y < h) m[static_cast<size_t>(y) * w + x] = v;
  }
  bool empty() const;

  Mask& rect(int x, int y, int rw, int rh, bool v = true);
  Mask& ellipse(float cx, float cy, float rx, float ry, bool v = true);
  Mask& circle(float cx, float cy, float r, bool v = true) { return ellipse(cx, cy, r, r, v); }
  // A rod from a to b whose radius runs from ra to rb (limbs, shafts, blades).
  Mask& capsule(Vec a, Vec b, float ra, float rb, bool v = true);
  Mask& polygon(const std::vector<Vec>& pts, bool v = true);
  Mask& line(Vec a, Vec b, bool v = true);  // one pixel wide
  Mask& add(const Mask& o, int ox = 0, int oy = 0);
  Mask& cut(const Mask& o, int ox = 0, int oy = 0);
  Mask& intersect(const Mask& o);
  Mask shifted(int ox, int oy) const;
  // Pixels of this mask with a 4-neighbour outside it.
  Mask edge() const;

 private:
  std::vector<uint8_t> m;
};

// How a shape is painted.
struct Shade {
  bool outline = true;     // its silhouette edge in the ramp's outline colour
  bool highlight = true;   // a highlight band on the lit side
  float lightBias = 0.0f;  // + brighter, - darker overall
  int flat = -1;           // >= 0: paint every inner pixel with this ramp index (no shading)
  // Edge pixels that lie against something already painted (a part behind) take the ramp's
  // shadow instead of its outline: softer lines inside a figure, a dark silhouette outside.
  bool softInner = false;
};

// Paints the mask onto the canvas with the ramp: light from the upper left, shadow on the
// lower right, outline on the silhouette. Pixels outside the mask are left alone.
void paint(Canvas& c, const Mask& m, const Ramp& r, const Shade& s = {}, int ox = 0, int oy = 0);
// Paints the mask in one colour.
void fillMask(Canvas& c, const Mask& m, Colour col, int ox = 0, int oy = 0);

// Simple drawing straight on a canvas.
void pixel(Canvas& c, int x, int y, Colour col);
void line(Canvas& c, int x0, int y0, int x1, int y1, Colour col);
void rect(Canvas& c, int x, int y, int w, int h, Colour col);  // outline
void fillRect(Canvas& c, int x, int y, int w, int h, Colour col);
// Adds a one-pixel outline outside the solid pixels (grows the picture by a pixel).
void outlineOutside(Canvas& c, Colour col);
// A vertical gradient over a rectangle, in bands (for skies and panels), with ordered dither.
void gradient(Canvas& c, int x, int y, int w, int h, Colour top, Colour bottom, int bands = 8);
// Ordered 4x4 dither test: true when the pixel should take the second of two colours at t.
bool dither(int x, int y, float t);

// A deterministic random source (the same seed always gives the same numbers).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
  float unit() { return static_cast<float>(next() & 0xFFFFFF) / 16777216.0f; }

 private:
  uint32_t s;
};

}  // namespace art
