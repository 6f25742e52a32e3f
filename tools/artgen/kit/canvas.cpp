/*
 * Builds, edits and paints small pixel pictures. A shape is first rasterised into a Mask from
 * primitives that can add or remove pixels, then paint() colours it onto a Canvas through a
 * five-step Ramp. Canvas keeps colour and a solid flag apart, and reads and writes outside either
 * grid are ignored, so shapes may overhang the borders freely. Float primitives test pixel centres
 * at +0.5. Since later paint covers earlier paint, and soft edges look at what is already on the
 * canvas, parts must be painted back to front.
 */
#include "kit/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// Rounds to nearest and clamps, so mix() with t outside 0 to 1, or scale() with a factor above 1,
// saturates instead of wrapping.
int clampByte(float v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v + 0.5f)); }
}  // namespace

Colour mix(Colour a, Colour b, float t) {
  return rgb(clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t), clampByte(a.b + (b.b - a.b) * t));
}

Colour scale(Colour c, float f) { return rgb(clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f)); }

// The outline ignores contrast; at contrast 0 the shadow, light and highlight all collapse to the
// base. For a red channel of 100 at contrast 1 the shadow is scaled to 68, then pulled 18% toward
// 40, giving 63.
Ramp makeRamp(Colour base, float contrast) {
  const Colour cool = rgb(40, 24, 72), warm = rgb(255, 244, 200);
  Ramp r;
  r.c[2] = base;
  r.c[1] = mix(scale(base, 1.0f - 0.32f * contrast), cool, 0.18f * contrast);
  r.c[0] = mix(scale(base, 0.22f), rgb(16, 8, 28), 0.55f);
  r.c[3] = mix(scale(base, 1.0f + 0.22f * contrast), warm, 0.16f * contrast);
  r.c[4] = mix(scale(base, 1.0f + 0.4f * contrast), warm, 0.45f * contrast);
  return r;
}

Ramp ramp5(Colour outline, Colour shadow, Colour base, Colour light, Colour highlight) {
  return Ramp{{outline, shadow, base, light, highlight}};
}

// Resets only the flags; old colours stay in px, so a pixel must be checked for solidity before
// its colour means anything.
void Canvas::clear() { std::fill(on.begin(), on.end(), 0); }

void Canvas::fill(Colour c) {
  std::fill(px.begin(), px.end(), c);
  std::fill(on.begin(), on.end(), 1);
}

bool Canvas::empty() const { return std::find(on.begin(), on.end(), 1) == on.end(); }

int Canvas::lowestRow() const {
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x)
      if (on[idx(x, y)]) return y;
  return -1;
}

// flipX mirrors which source column is read, not the destination, so the picture still occupies
// the same rectangle at (x, y).
void Canvas::draw(const Canvas& src, int x, int y, bool flipX) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      const int fx = flipX ? src.w - 1 - sx : sx;
      if (src.solid(fx, sy)) set(x + sx, y + sy, src.get(fx, sy));
    }
}

Canvas Canvas::flipped() const {
  Canvas out(w, h);
  out.draw(*this, 0, 0, true);
  return out;
}

common::image Canvas::picture(Colour clearAs) const {
  common::image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.set(x, y, (solid(x, y) ? get(x, y) : clearAs).packed());
  return out;
}

// Integer division repeats each source pixel as an f by f block: with f = 3, output columns 3 to 5
// all read column 1.
Canvas Canvas::scaled(int f) const {
  Canvas out(w * f, h * f);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      if (solid(x / f, y / f)) out.set(x, y, get(x / f, y / f));
  return out;
}

void Canvas::swap(const std::vector<Colour>& from, const std::vector<Colour>& to) {
  for (size_t i = 0; i < px.size(); ++i) {
    if (!on[i]) continue;
    for (size_t k = 0; k < from.size() && k < to.size(); ++k)
      if (px[i] == from[k]) {
        px[i] = to[k];
        // Stops at the first match so a pixel is replaced once: with {A, B} to {B, C}, A becomes B
        // and is not carried on to C.
        break;
      }
  }
}

void Canvas::swap(const Ramp& from, const Ramp& to) {
  swap(std::vector<Colour>(from.c, from.c + 5), std::vector<Colour>(to.c, to.c + 5));
}

void Canvas::tint(Colour c) {
  for (size_t i = 0; i < px.size(); ++i)
    if (on[i]) px[i] = c;
}

// With the lowest pixel on row 40 and row = 44, everything moves down 4 and 4 is returned. An
// empty canvas returns 0, the same as one already in place.
int Canvas::snapBottom(int row) {
  const int low = lowestRow();
  if (low < 0) return 0;
  shift(0, row - low);
  return row - low;
}

void Canvas::shift(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Draws into a fresh canvas because moving in place would overwrite pixels not yet read and
  // leave old ones behind. Whatever passes the border is lost, so shifting back does not restore
  // it.
  Canvas moved(w, h);
  moved.draw(*this, dx, dy);
  *this = moved;
}

Canvas Canvas::rotated(int q) const {
  // The remainder of a negative number is negative in C++, so this brings it into 0 to 3: -1
  // becomes 3. Odd turns also exchange width and height.
  q = ((q % 4) + 4) % 4;
  Canvas out = q % 2 ? Canvas(h, w) : Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!solid(x, y)) continue;
      int nx = x, ny = y;
      if (q == 1) nx = y, ny = w - 1 - x;
      if (q == 2) nx = w - 1 - x, ny = h - 1 - y;
      if (q == 3) nx = h - 1 - y, ny = x;
      out.set(nx, ny, get(x, y));
    }
  return out;
}

void Canvas::bounds(int& bx, int& by, int& bw, int& bh) const {
  // The limits start inverted, so x1 still at -1 after the scan means nothing was solid, and all
  // four results become 0.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (on[idx(x, y)]) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  bx = x1 < 0 ? 0 : x0, by = y1 < 0 ? 0 : y0, bw = x1 < 0 ? 0 : x1 - x0 + 1, bh = y1 < 0 ? 0 : y1 - y0 + 1;
}

void Canvas::centreOn(int cx, int cy) {
  int bx, by, bw, bh;
  bounds(bx, by, bw, bh);
  if (bw == 0) return;
  // Halves round down, so a box 4 wide starting at 10 has its centre at 12, the right one of its
  // two middle columns.
  shift(cx - (bx + bw / 2), cy - (by + bh / 2));
}

Vec polar(Vec p, float len, float deg) {
  const float a = deg * 3.14159265f / 180.0f;
  // Sine drives x and cosine drives y because rows grow downward: 0 degrees adds len to y, and 180
  // subtracts it.
  return {p.x + std::sin(a) * len, p.y + std::cos(a) * len};
}

bool Mask::empty() const { return std::find(m.begin(), m.end(), 1) == m.end(); }

Mask& Mask::rect(int x, int y, int rw, int rh, bool v) {
  for (int yy = y; yy < y + rh; ++yy)
    for (int xx = x; xx < x + rw; ++xx) set(xx, yy, v);
  return *this;
}

// The fraction of the centre matters: radius 1 at (5.5, 5.5) covers a plus of five pixels, at (5,
// 5) a 2 by 2 block.
Mask& Mask::ellipse(float cx, float cy, float rx, float ry, bool v) {
  if (rx <= 0 || ry <= 0) return *this;
  const int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
  const int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) set(x, y, v);
    }
  return *this;
}

Mask& Mask::capsule(Vec a, Vec b, float ra, float rb, bool v) {
  const float r = std::max(ra, rb);
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1));
  const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1));
  const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1));
  const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1));
  const float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
      // t is the pixel's projection onto the rod; clamping it gives the round ends. When a and b
      // coincide it stays 0, which leaves a disc of radius ra.
      float t = len2 > 0 ? (px * vx + py * vy) / len2 : 0;
      t = std::clamp(t, 0.0f, 1.0f);
      const float ex = px - vx * t, ey = py - vy * t;
      const float rad = ra + (rb - ra) * t;
      if (ex * ex + ey * ey <= rad * rad) set(x, y, v);
    }
  return *this;
}

// Even-odd scanline fill. The last point joins the first by itself, and areas that an outline
// covers twice become holes.
Mask& Mask::polygon(const std::vector<Vec>& pts, bool v) {
  if (pts.size() < 3) return *this;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Vec& p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
    const float sy = y + 0.5f;
    std::vector<float> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vec p = pts[i], q = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex lying on the scanline once, keeping crossings paired,
      // and skips horizontal edges, which would divide by zero below.
      if ((p.y <= sy && q.y > sy) || (q.y <= sy && p.y > sy))
        xs.push_back(p.x + (sy - p.y) / (q.y - p.y) * (q.x - p.x));
    }
    std::sort(xs.begin(), xs.end());
    // Fills pixels whose centres lie between a pair of crossings: 2.0 and 5.0 give columns 2, 3
    // and 4.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5f)); ++x)
        set(x, y, v);
  }
  return *this;
}

Mask& Mask::line(Vec a, Vec b, bool v) {
  const int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
  const int x1 = static_cast<int>(std::floor(b.x)), y1 = static_cast<int>(std::floor(b.y));
  // Steps along the longer axis so the line has no gaps; n is 0 when both ends share a pixel,
  // which is then set once.
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    const float t = n ? static_cast<float>(i) / n : 0;
    set(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)), v);
  }
  return *this;
}

Mask& Mask::add(const Mask& o, int ox, int oy) {
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < o.w; ++x)
      if (o.at(x, y)) set(x + ox, y + oy, true);
  return *this;
}

Mask& Mask::cut(const Mask& o, int ox, int oy) {
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < o.w; ++x)
      if (o.at(x, y)) set(x + ox, y + oy, false);
  return *this;
}

// Where o is smaller than this mask, at() answers false, so the pixels beyond it are removed too.
Mask& Mask::intersect(const Mask& o) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!o.at(x, y)) set(x, y, false);
  return *this;
}

Mask Mask::shifted(int ox, int oy) const {
  Mask out(w, h);
  out.add(*this, ox, oy);
  return out;
}

Mask Mask::edge() const {
  Mask out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) && (!at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1))) out.set(x, y);
  return out;
}

void paint(Canvas& c, const Mask& m, const Ramp& r, const Shade& s, int ox, int oy) {
  const int cap = 10;
  // Counts mask pixels from (x, y) in one direction, itself included, up to cap. The result is at
  // least 1, so the divisions below cannot be by zero.
  auto run = [&](int x, int y, int dx, int dy) {
    int k = 1;
    while (k < cap && m.at(x + dx * k, y + dy * k)) ++k;
    return k;
  };
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (!m.at(x, y)) continue;
      // Outside the mask's grid counts as uncovered, so a shape cut off by the border gets an
      // outline along it.
      const bool isEdge = !m.at(x - 1, y) || !m.at(x + 1, y) || !m.at(x, y - 1) || !m.at(x, y + 1);
      if (s.outline && isEdge) {
        bool inner = s.softInner;
        if (inner) {
          // every neighbour outside the shape must already be painted
          const int nx[4] = {-1, 1, 0, 0}, ny[4] = {0, 0, -1, 1};
          // Only neighbours outside the mask are checked, and this call never paints those, so the
          // answer depends on earlier drawing alone.
          for (int k = 0; k < 4; ++k)
            if (!m.at(x + nx[k], y + ny[k]) && !c.solid(x + ox + nx[k], y + oy + ny[k])) inner = false;
        }
        c.set(x + ox, y + oy, inner ? r[1] : r[0]);
        continue;
      }
      if (s.flat >= 0) {
        c.set(x + ox, y + oy, r[s.flat]);
        continue;
      }
      const float dl = static_cast<float>(run(x, y, -1, 0)), dr = static_cast<float>(run(x, y, 1, 0));
      const float du = static_cast<float>(run(x, y, 0, -1)), dd = static_cast<float>(run(x, y, 0, 1));
      // Near the left edge dr outweighs dl, so sx nears 1 and is lit; sy does the same from the
      // top. With dl = 2, dr = 10 and du = dd, t is 0.55 * 0.83 + 0.225 = 0.68, the light step.
      // Deep inside a large shape all runs hit the cap, t is 0.5 and the base colour results.
      const float sx = dr / (dl + dr), sy = dd / (du + dd);
      const float t = 0.55f * sx + 0.45f * sy + s.lightBias;
      int idx;
      // Without highlight, the brightest pixels fall through to the light step.
      if (t >= 0.70f && s.highlight)
        idx = 4;
      else if (t >= 0.56f)
        idx = 3;
      else if (t > 0.43f)
        idx = 2;
      else
        idx = 1;
      c.set(x + ox, y + oy, r[idx]);
    }
}

void fillMask(Canvas& c, const Mask& m, Colour col, int ox, int oy) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) c.set(x + ox, y + oy, col);
}

void pixel(Canvas& c, int x, int y, Colour col) { c.set(x, y, col); }

void line(Canvas& c, int x0, int y0, int x1, int y1, Colour col) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    c.set(x0, y0, col);
    if (x0 == x1 && y0 == y1) break;
    // e2 is taken once so both tests see the same error; when both pass, the step is diagonal.
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void rect(Canvas& c, int x, int y, int w, int h, Colour col) {
  for (int i = 0; i < w; ++i) c.set(x + i, y, col), c.set(x + i, y + h - 1, col);
  for (int i = 0; i < h; ++i) c.set(x, y + i, col), c.set(x + w - 1, y + i, col);
}

void fillRect(Canvas& c, int x, int y, int w, int h, Colour col) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) c.set(xx, yy, col);
}

void outlineOutside(Canvas& c, Colour col) {
  // Neighbours are read from a copy; otherwise freshly outlined pixels would count as solid and
  // the outline would spread across the canvas.
  Canvas copy = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (!copy.solid(x, y) &&
          (copy.solid(x - 1, y) || copy.solid(x + 1, y) || copy.solid(x, y - 1) || copy.solid(x, y + 1)))
        c.set(x, y, col);
}

bool dither(int x, int y, float t) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Thresholds run from 0.5 to 15.5, so t = 0 is never true, t = 1 always, and t = 0.5 holds for 8
  // of 16 cells.
  return t * 16.0f > bayer[y & 3][x & 3] + 0.5f;
}

void gradient(Canvas& c, int x, int y, int w, int h, Colour top, Colour bottom, int bands) {
  // At least two bands are needed, as bands - 1 is a divisor below.
  if (bands < 2) bands = 2;
  for (int yy = 0; yy < h; ++yy) {
    // Position measured in bands: the whole part picks the colour pair and the fraction sets their
    // dither. With 8 bands over 15 rows, row 3 gives 1.5, an even blend of bands 1 and 2.
    const float t = h > 1 ? static_cast<float>(yy) / (h - 1) * (bands - 1) : 0;
    const int band = static_cast<int>(t);
    const float frac = t - band;
    const Colour a = mix(top, bottom, static_cast<float>(band) / (bands - 1));
    const Colour b = mix(top, bottom, static_cast<float>(std::min(band + 1, bands - 1)) / (bands - 1));
    // Dithering uses canvas coordinates, so the pattern lines up across neighbouring rectangles.
    for (int xx = 0; xx < w; ++xx) c.set(x + xx, y + yy, dither(x + xx, y + yy, frac) ? b : a);
  }
}

}  // namespace art
