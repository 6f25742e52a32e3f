/*
 * Turns posed outlines into pixels and supplies the picture operations that the creatures share.
 * The builder calls append prims to a shape and return it for chaining; cover then maps each pixel
 * of the frame back into the part's own coordinates and asks contains whether it is filled.
 * paintPart hands that mask to the kit's painter with a ramp. The remaining functions change a
 * finished canvas in place or derive ramps, and the noise is a pure hash, so equal input gives
 * equal pictures.
 */
#include "puppet.h"

#include <algorithm>
#include <cmath>

namespace enemy_art {

// Neither radius may be zero, because inside divides by both.
shape& shape::ellipse(float cx, float cy, float rx, float ry, bool cut) {
  prims.push_back({ELLIPSE, cut, {{cx, cy}}, rx, ry});
  return *this;
}

shape& shape::rod(Vec a, Vec b, float ra, float rb, bool cut) {
  prims.push_back({ROD, cut, {a, b}, ra, rb});
  return *this;
}

shape& shape::polygon(std::initializer_list<Vec> corners, bool cut) {
  prims.push_back({POLYGON, cut, corners, 0, 0});
  return *this;
}

shape& shape::box(float x0, float y0, float x1, float y1, bool cut) {
  return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, cut);
}

bool shape::inside(const prim& q, float x, float y) {
  switch (q.k) {
    case ELLIPSE: {
      const float dx = (x - q.p[0].x) / q.a, dy = (y - q.p[0].y) / q.b;
      return dx * dx + dy * dy <= 1;
    }
    case ROD: {
      const Vec a = q.p[0], b = q.p[1];
      const float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
      // t is the nearest point along the rod, clamped so that the ends are round. When both ends
      // coincide it stays 0, leaving a circle of radius ra.
      const float t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.f, 1.f) : 0.f;
      const float ex = x - a.x - vx * t, ey = y - a.y - vy * t;
      const float r = q.a + (q.b - q.a) * t;
      return ex * ex + ey * ey <= r * r;
    }
    case POLYGON: {
      bool in = false;
      const size_t n = q.p.size();
      // Even-odd test: each edge crossed to the right of the point flips the answer. j starts at
      // the last corner to close the outline.
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec& a = q.p[i];
        const Vec& b = q.p[j];
        // The first condition also rules out level edges, so the division never meets a zero
        // height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
      }
      return in;
    }
  }
  return false;
}

bool shape::contains(float x, float y) const {
  bool in = false;
  for (const prim& q : prims)
    if (q.cut ? in : !in) in = inside(q, x, y) != q.cut;
  return in;
}

Mask shape::cover(int w, int h, const place& at) const {
  Mask m(w, h);
  const float rad = at.turn * PI / 180, c = std::cos(rad), s = std::sin(rad);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Undo the move, the turn, the scale and the mirror to find the point on the part.
      const float fx = x + 0.5f - at.x, fy = y + 0.5f - at.y;
      float lx = (c * fx + s * fy) / at.scale;
      const float ly = (-s * fx + c * fy) / at.scale;
      if (at.mirror) lx = -lx;
      if (contains(lx, ly)) m.set(x, y);
    }
  return m;
}

void paintPart(Canvas& c, const shape& s, const place& at, const Ramp& r, const art::Shade& sh) {
  art::paint(c, s.cover(c.w, c.h, at), r, sh);
}

void paintPart(Canvas& c, const shape& s, const Ramp& r, const art::Shade& sh) { paintPart(c, s, {}, r, sh); }

void clipBelow(Canvas& c, int row) {
  for (int y = std::max(row + 1, 0); y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) c.erase(x, y);
}

void standOn(Canvas& c, int row) {
  const int lowest = c.lowestRow();
  if (lowest < 0 || lowest == row) return;
  // Drawn into a fresh canvas, since shifting a picture onto itself would mix moved and unmoved
  // rows.
  Canvas moved(c.w, c.h);
  moved.draw(c, 0, row - lowest);
  c = moved;
}

void symmetrise(Canvas& c) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (c.solid(x, y) && !c.solid(c.w - 1 - x, y)) c.set(c.w - 1 - x, y, c.get(x, y));
}

unsigned hashOf(unsigned a, unsigned b, unsigned c) {
  unsigned v = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  v ^= v >> 15;
  v *= 0x2C1B3C6Du;
  v ^= v >> 12;
  return v;
}

void erode(Canvas& c, float amount, unsigned seed) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if ((hashOf(x, y, seed) & 0xFFFF) < amount * 0x10000) c.erase(x, y);
}

Ramp rampOf(const art::GridFile& grids, const std::string& name) {
  const std::string key = "ramp_" + name;
  const Canvas& strip = grids[key];
  if (strip.w != 5 || strip.h != 1)
    throw common::source_error(grids.path, grids.lineOf.at(key), "a ramp is one row of five colours");
  Ramp r;
  for (int i = 0; i < 5; ++i) r.c[i] = strip.get(i, 0);
  return r;
}

Ramp farSide(const Ramp& r) {
  Ramp out = r;
  // Starts at 1 so that the outline colour, which the others are mixed towards, stays as it is.
  for (int i = 1; i < 5; ++i) out.c[i] = art::mix(r.c[i], r.c[0], 0.28f);
  return out;
}

}  // namespace enemy_art
